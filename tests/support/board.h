#pragma once

#include "world/world.h"

#include <string>
#include <string_view>

namespace quorl::test {

// Small boards as pictures: rows separated by '/', '.' empty, 'o' alive,
// a digit that byte value, 'X' the byte 255.
void place(World& world, int left, int top, std::string_view picture);

// The picture of the width x height cells whose top-left cell is (left, top).
std::string pictureOf(const World& world, int left, int top, int width, int height);

// Width and height of a picture.
int pictureWidth(std::string_view picture);
int pictureHeight(std::string_view picture);

// Sets the extent to columns 1..maxX and rows 1..maxY, as a surface of that
// many cells at cell size 10 would.
void setExtentTo(World& world, int maxX, int maxY);

} // namespace quorl::test
