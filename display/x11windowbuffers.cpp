#include "display/windowbuffers.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace quorl {

namespace {

// The most rectangles kept of what an image missed, and how many it is
// coarsened to past that.
constexpr int kMostMissedRects = 4096;
constexpr int kMissedCoarsenedTo = 64;
// The most rectangles of one put's clip, where the server takes a request
// that long: a region of more is coarsened first.
constexpr int kMostClipRects = 30000;

// The window's pixels as the server keeps them: 32 bits each, red, green
// and blue where a QImage of Format_RGB32 keeps them, in the client's byte
// order. Nothing when they are not.
std::optional<std::uint8_t> depthForImagesOf(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto littleEndian = std::uint16_t(1);
    const bool clientLittleEndian = *reinterpret_cast<const std::uint8_t*>(&littleEndian) == 1;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != clientLittleEndian)
        return std::nullopt;
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, window);
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(connection, window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometryAsked, nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(connection, attributesAsked, nullptr);
    std::optional<std::uint8_t> depth;
    if (geometry && attributes) {
        bool thirtyTwoBits = false;
        for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
            if (formats.data->depth == geometry->depth)
                thirtyTwoBits = formats.data->bits_per_pixel == 32;
        bool rgbVisual = false;
        for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
            for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths))
                for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
                    if (visuals.data->visual_id == attributes->visual)
                        rgbVisual = visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                                    visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00 &&
                                    visuals.data->blue_mask == 0xff;
        if (thirtyTwoBits && rgbVisual && (geometry->depth == 24 || geometry->depth == 32))
            depth = geometry->depth;
    }
    std::free(geometry);
    std::free(attributes);
    return depth;
}

// Two shared-memory images, put into the window a region at a time. The
// server copies from one after the program has moved on; where it is still
// at it when the next frame comes (a large window), that frame goes into the
// other. A frame waits for the server's word that it has done with an image,
// and a frame that comes before then is held back, not the generations.
class X11WindowBuffers final : public WindowBuffers, public QAbstractNativeEventFilter {
public:
    X11WindowBuffers(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth,
                     std::uint8_t completionEvent)
        : connection_(connection), window_(window), depth_(depth), completionEvent_(completionEvent)
    {
        graphics_ = xcb_generate_id(connection_);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(connection_, graphics_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The request's length in four-byte units, its three words of
        // header and two words a rectangle.
        const auto longestRequest = qint64(xcb_get_maximum_request_length(connection_));
        mostClipRects_ = int(std::clamp<qint64>((longestRequest - 3) / 2, 1, kMostClipRects));
    }

    ~X11WindowBuffers() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        releaseImages();
        xcb_free_gc(connection_, graphics_);
        xcb_flush(connection_);
    }

    // Makes the images of the size; false, with none, where the server
    // cannot share them.
    bool makeImages(QSize size)
    {
        releaseImages();
        if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide)
            return false;
        for (Image& image : images_)
            if (!makeImage(image, size)) {
                releaseImages();
                return false;
            }
        size_ = size;
        return true;
    }

    bool isReady() const override { return !images_[0].awaitingServer || !images_[1].awaitingServer; }

    bool show(const QImage& picture, const QRegion& region) override
    {
        if (picture.size() != size_ && !makeImages(picture.size()))
            return false;
        const QRegion drawn = region & picture.rect();
        if (drawn.isEmpty())
            return true;
        // The image of the last frame when the server has done with it: it
        // misses nothing, and only this frame's changes are copied. Else the
        // other, which misses what the last frame showed; after the
        // fallback's wait, that one all the same, torn rather than no frame.
        const int chosen = images_[last_].awaitingServer ? 1 - last_ : last_;
        Image& image = images_[chosen];
        Image& other = images_[1 - chosen];
        last_ = chosen;
        // Only what was drawn, and what this image missed, is copied: where a
        // put's clip is coarser than the region, the image holds what the
        // screen shows already.
        copyRegion(picture, image.missed + drawn, image.pixels, qsizetype(size_.width()) * 4);
        image.missed = QRegion();
        other.missed += drawn;
        // An image left unused for long gathers a region of many small
        // rectangles; a few larger ones copy a little more and cost less.
        if (other.missed.rectCount() > kMostMissedRects)
            other.missed = coarsened(other.missed, kMissedCoarsenedTo);
        everShown_ += drawn;
        put(image, drawn);
        return true;
    }

    bool restore(const QRegion& region) override
    {
        // The image of the last frame holds what the screen showed wherever
        // any frame since the images were made showed something.
        if (!images_[last_].pixels || !(region - everShown_).isEmpty())
            return false;
        put(images_[last_], region & everShown_);
        return true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != completionEvent_)
            return false;
        const auto* completion = reinterpret_cast<const xcb_shm_completion_event_t*>(event);
        for (Image& image : images_)
            if (image.pixels && completion->drawable == window_ && completion->shmseg == image.segment) {
                const bool wasReady = isReady();
                image.awaitingServer = false;
                if (!wasReady)
                    emit ready();
                return true;
            }
        return false;
    }

private:
    struct Image;

    // One put of the region's bounding box through a clip of its rectangles:
    // the server copies only the region's pixels, for two requests, where
    // a put a rectangle costs one request each.
    void put(Image& image, const QRegion& region)
    {
        if (region.isEmpty())
            return;
        const QRegion clip = coarsened(region, mostClipRects_);
        clipRects_.clear();
        for (const QRect& rect : clip)
            clipRects_.push_back({std::int16_t(rect.x()), std::int16_t(rect.y()), std::uint16_t(rect.width()),
                                  std::uint16_t(rect.height())});
        // A region's rectangles are in bands, top to bottom and left to right.
        xcb_set_clip_rectangles(connection_, XCB_CLIP_ORDERING_YX_BANDED, graphics_, 0, 0,
                                std::uint32_t(clipRects_.size()), clipRects_.data());
        const QRect box = clip.boundingRect();
        xcb_shm_put_image(connection_, window_, graphics_, std::uint16_t(size_.width()), std::uint16_t(size_.height()),
                          std::int16_t(box.x()), std::int16_t(box.y()), std::uint16_t(box.width()),
                          std::uint16_t(box.height()), std::int16_t(box.x()), std::int16_t(box.y()), depth_,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, true, image.segment, 0);
        xcb_flush(connection_);
        image.awaitingServer = true;
    }

    struct Image {
        uchar* pixels = nullptr;
        xcb_shm_seg_t segment = 0;
        bool awaitingServer = false; // a put's completion is still to come
        QRegion missed;              // shown from the other image since this one went
    };

    bool makeImage(Image& image, QSize size)
    {
        const auto bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id == -1)
            return false;
        void* const memory = shmat(id, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return false;
        }
        const xcb_shm_seg_t segment = xcb_generate_id(connection_);
        xcb_generic_error_t* const error =
            xcb_request_check(connection_, xcb_shm_attach_checked(connection_, segment, std::uint32_t(id), true));
        // Gone as soon as both sides let go of it, whatever ends the program.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            std::free(error);
            shmdt(memory);
            return false;
        }
        image = Image{static_cast<uchar*>(memory), segment, false, QRegion()};
        return true;
    }

    void releaseImages()
    {
        for (Image& image : images_) {
            if (!image.pixels)
                continue;
            // The server lets go of the segment after every put already sent.
            xcb_shm_detach(connection_, image.segment);
            shmdt(image.pixels);
            image = Image();
        }
        size_ = QSize();
        everShown_ = QRegion();
    }

    xcb_connection_t* const connection_;
    const xcb_window_t window_;
    const std::uint8_t depth_;
    const std::uint8_t completionEvent_;
    xcb_gcontext_t graphics_ = 0;
    Image images_[2];
    int last_ = 0; // the image the last frame went out of
    QSize size_;
    QRegion everShown_; // what frames showed since the images were made
    int mostClipRects_ = 1;
    std::vector<xcb_rectangle_t> clipRects_;
};

} // namespace

// The X server's buffers are the one kind there is, so they are made here.
std::unique_ptr<WindowBuffers> WindowBuffers::create(QWindow& window)
{
    if (!canShow(window))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* const shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return nullptr;
    const auto id = xcb_window_t(window.winId());
    const std::optional<std::uint8_t> depth = depthForImagesOf(connection, id);
    if (!depth)
        return nullptr;
    auto buffers = std::make_unique<X11WindowBuffers>(connection, id, *depth,
                                                      std::uint8_t(shm->first_event + XCB_SHM_COMPLETION));
    // A segment the server cannot attach (a server on another machine) means
    // no buffers at all.
    if (!buffers->makeImages(window.size().expandedTo(QSize(1, 1))))
        return nullptr;
    return buffers;
}

} // namespace quorl
