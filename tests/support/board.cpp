/*
 * Turns small text pictures into cells and cells back into text, so that a test can write a board
 * and compare it as a string. Both ways go through one pair of character mappings, which
 * round-trip the bytes 0 to 9 and 255.
 */
#include "tests/support/board.h"

#include <algorithm>
#include <stdexcept>

namespace quorl::test {

namespace {

CellState byteOf(char c)
{
    if (c == '.')
        return Empty;
    if (c == 'o')
        return Alive;
    if (c == 'X')
        return 255;
    if (c >= '0' && c <= '9')
        return CellState(c - '0');
    throw std::invalid_argument("unknown cell character");
}

char characterOf(CellState b)
{
    if (b == Empty)
        return '.';
    if (b == Alive)
        return 'o';
    if (b == 255)
        return 'X';
    if (b <= 9)
        return char('0' + b);
    // Any other byte gives '?', which byteOf() refuses, so such a picture can be compared but not
    // placed again.
    return '?';
}

} // namespace

void place(World& world, int left, int top, std::string_view picture)
{
    int x = left;
    int y = top;
    for (const char c : picture) {
        // Rows may differ in length, and cells beyond a short row keep their values: "oo/o" placed
        // at (3, 5) writes (3, 5), (4, 5) and (3, 6).
        if (c == '/') {
            x = left;
            ++y;
            continue;
        }
        world.at(x++, y) = byteOf(c);
    }
}

std::string pictureOf(const World& world, int left, int top, int width, int height)
{
    std::string picture;
    for (int y = top; y < top + height; ++y) {
        if (y > top)
            picture += '/';
        for (int x = left; x < left + width; ++x)
            picture += characterOf(world.at(x, y));
    }
    return picture;
}

int pictureWidth(std::string_view picture) { return int(picture.find('/') == std::string_view::npos ? picture.size() : picture.find('/')); }

int pictureHeight(std::string_view picture) { return int(std::count(picture.begin(), picture.end(), '/')) + 1; }

void setExtentTo(World& world, int maxX, int maxY) { world.setExtent((maxX + 1) * 10, (maxY + 1) * 10, 10); }

} // namespace quorl::test
