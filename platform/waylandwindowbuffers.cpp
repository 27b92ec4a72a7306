#include "platform/waylandwindowbuffers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace quorl {

namespace {

// Two buffers keep one on the compositor's screen while the next is filled;
// a third covers a compositor that lets go of a buffer only after it has
// shown the next one.
constexpr std::size_t kMostBuffers = 3;
// Buffers of an old size still held by the compositor; past these the
// oldest goes at once (allowed, since its memory is never written again).
constexpr std::size_t kMostRetired = 4;
// The largest side of a buffer: 16384 x 16384 pixels are 1 GiB each.
constexpr int kMostSide = 16384;
// A region of more rectangles costs more to keep than its bounding box
// costs to copy.
constexpr int kMostRegionRects = 128;
constexpr int kBytesPerPixel = 4;

QRegion bounded(const QRegion& region)
{
    return region.rectCount() > kMostRegionRects ? QRegion(region.boundingRect()) : region;
}

// One shared-memory buffer: its pixels in our address space and the
// compositor's, and where it lags behind the last frame handed over.
struct Buffer {
    wl_buffer* handle = nullptr;
    uchar* pixels = nullptr;
    qsizetype bytes = 0;
    qsizetype stride = 0;
    QSize size;
    bool heldByCompositor = false; // attached and not released yet
    quint64 handedOver = 0;        // the frame it last went with
    QRegion missing;               // where it differs from the last frame handed over

    Buffer() = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer()
    {
        if (handle)
            wl_buffer_destroy(handle);
        if (pixels)
            munmap(pixels, std::size_t(bytes));
    }
};

// The compositor's wl_shm, bound on a queue of our own with the one
// roundtrip this takes, then moved to the default queue, which Qt's event
// thread reads and the GUI thread dispatches.
wl_shm* bindSharedMemory(wl_display* display)
{
    struct Global {
        uint32_t name = 0;
    } shmGlobal;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
            if (std::strcmp(interface, wl_shm_interface.name) == 0)
                static_cast<Global*>(data)->name = name;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_event_queue* const queue = wl_display_create_queue(display);
    if (!queue)
        return nullptr;
    auto* const onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (!onQueue) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    wl_registry* const registry = wl_display_get_registry(onQueue);
    wl_proxy_wrapper_destroy(onQueue);
    wl_shm* shm = nullptr;
    if (registry) {
        wl_registry_add_listener(registry, &listener, &shmGlobal);
        if (wl_display_roundtrip_queue(display, queue) >= 0 && shmGlobal.name != 0)
            shm = static_cast<wl_shm*>(wl_registry_bind(registry, shmGlobal.name, &wl_shm_interface, 1));
        wl_registry_destroy(registry);
    }
    if (shm)
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(shm), nullptr);
    wl_event_queue_destroy(queue);
    return shm;
}

wl_surface* surfaceOf(QWindow& window)
{
    QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
    return native && window.handle()
               ? static_cast<wl_surface*>(native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window))
               : nullptr;
}

class WaylandWindowBuffers : public WindowBuffers {
public:
    WaylandWindowBuffers(QWindow& window, wl_display* display, wl_shm* shm, wl_surface* surface)
        : window_(&window), display_(display), shm_(shm), surface_(surface)
    {
        window.installEventFilter(this);
        // Emitted before Qt hides the window, which destroys its surface.
        connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                forgetSurface();
        });
    }

    ~WaylandWindowBuffers() override
    {
        forgetSurface();
        wl_shm_destroy(shm_);
        wl_display_flush(display_);
    }

    bool isReady() const override
    {
        // A window shown again has a surface that the next frame takes.
        if (!surface_)
            return window_ && surfaceOf(*window_);
        return !frameCallback_ &&
               (buffers_.size() < kMostBuffers ||
                std::any_of(buffers_.begin(), buffers_.end(), [](const auto& b) { return !b->heldByCompositor; }));
    }

    bool pacesFrames() const override { return true; }

    // The compositor keeps the buffer last handed over as the surface's
    // content, whatever Qt was told: an expose loses nothing of a frame of
    // the window's present size.
    bool restore(const QRegion&) override
    {
        return followSurface() && lastShown_ && lastShown_->size == window_->size();
    }

    bool show(const QImage& picture, const QRegion& region) override;

    QImage lastPicture() const { return lastShown_ ? lastPictureView().copy() : QImage(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            forgetSurface();
        return WindowBuffers::eventFilter(watched, event);
    }

private:
    // Follows the window to the surface it has now: Qt makes a new one each
    // time the window is shown. False while it has none.
    bool followSurface();
    // Lets go of everything made for the surface, before it goes: no frame
    // callback or buffer release reaches us for it afterwards.
    void forgetSurface();
    // A buffer the compositor has let go of, or a new one; when every one
    // is held, the one it was given first. Null when memory for a new one is
    // refused.
    Buffer* freeBuffer(QSize size);
    std::unique_ptr<Buffer> makeBuffer(QSize size);
    void retireBuffers();
    void released(wl_buffer* handle);
    void frameDone();
    // The pixels of the last frame handed over, read in place.
    QImage lastPictureView() const
    {
        return QImage(lastShown_->pixels, lastShown_->size.width(), lastShown_->size.height(), lastShown_->stride,
                      QImage::Format_RGB32);
    }
    void emitReadyWhenReady()
    {
        if (isReady())
            emit ready();
    }

    QPointer<QWindow> window_;
    wl_display* const display_;
    wl_shm* const shm_;
    wl_surface* surface_;
    wl_callback* frameCallback_ = nullptr;
    std::vector<std::unique_ptr<Buffer>> buffers_; // of the picture's size
    std::vector<std::unique_ptr<Buffer>> retired_; // of an old size, until the compositor lets go of them
    const Buffer* lastShown_ = nullptr;
    QSize size_;
    bool wholeSurfaceChanged_ = true;
    bool refusedSize_ = false;   // told once

    static const wl_buffer_listener bufferListener;
    static const wl_callback_listener frameListener;
};

const wl_buffer_listener WaylandWindowBuffers::bufferListener = {
    [](void* data, wl_buffer* handle) { static_cast<WaylandWindowBuffers*>(data)->released(handle); },
};

const wl_callback_listener WaylandWindowBuffers::frameListener = {
    [](void* data, wl_callback*, uint32_t) { static_cast<WaylandWindowBuffers*>(data)->frameDone(); },
};

bool WaylandWindowBuffers::followSurface()
{
    wl_surface* const current = window_ ? surfaceOf(*window_) : nullptr;
    if (current != surface_) {
        forgetSurface();
        surface_ = current;
    }
    return surface_ != nullptr;
}

void WaylandWindowBuffers::forgetSurface()
{
    if (frameCallback_) {
        wl_callback_destroy(frameCallback_);
        frameCallback_ = nullptr;
    }
    buffers_.clear();
    retired_.clear();
    lastShown_ = nullptr;
    wholeSurfaceChanged_ = true;
    surface_ = nullptr;
}

std::unique_ptr<Buffer> WaylandWindowBuffers::makeBuffer(QSize size)
{
    if (size.width() > kMostSide || size.height() > kMostSide) {
        if (!refusedSize_)
            qWarning("A window of %d x %d pixels is larger than its buffers may be (%d x %d)", size.width(),
                     size.height(), kMostSide, kMostSide);
        refusedSize_ = true;
        return nullptr;
    }
    auto buffer = std::make_unique<Buffer>();
    buffer->size = size;
    buffer->stride = qsizetype(size.width()) * kBytesPerPixel;
    buffer->bytes = buffer->stride * size.height();
    const auto refused = [&size](int error) {
        qWarning("No memory for a window buffer of %d x %d pixels: %s", size.width(), size.height(),
                 std::strerror(error));
        return nullptr;
    };
    const int fd = memfd_create("quorl-window", MFD_CLOEXEC);
    if (fd < 0)
        return refused(errno);
    // Reserved now, so that running out of memory is an error here and not
    // a fault at the first write into a page.
    const int reserveError = posix_fallocate(fd, 0, off_t(buffer->bytes));
    void* const pixels = reserveError == 0
                             ? mmap(nullptr, std::size_t(buffer->bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                             : MAP_FAILED;
    const int mapError = errno;
    if (pixels == MAP_FAILED) {
        close(fd);
        return refused(reserveError != 0 ? reserveError : mapError);
    }
    buffer->pixels = static_cast<uchar*>(pixels);
    wl_shm_pool* const pool = wl_shm_create_pool(shm_, fd, int32_t(buffer->bytes));
    // The request carries a copy of the descriptor; the buffer keeps the pool's memory.
    close(fd);
    buffer->handle = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), int32_t(buffer->stride),
                                               WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    if (!buffer->handle)
        return nullptr;
    wl_buffer_add_listener(buffer->handle, &bufferListener, this);
    buffer->missing = QRect(QPoint(), size);
    return buffer;
}

Buffer* WaylandWindowBuffers::freeBuffer(QSize size)
{
    for (const auto& buffer : buffers_)
        if (!buffer->heldByCompositor)
            return buffer.get();
    if (buffers_.size() >= kMostBuffers) {
        // Called after a second's wait for the compositor: a torn frame in
        // the buffer it has had longest is better than none.
        const auto oldest = std::min_element(buffers_.begin(), buffers_.end(),
                                             [](const auto& a, const auto& b) { return a->handedOver < b->handedOver; });
        return oldest->get();
    }
    std::unique_ptr<Buffer> buffer = makeBuffer(size);
    if (!buffer)
        return nullptr;
    // A new buffer starts as the last frame: what the compositor shows now.
    if (lastShown_ && lastShown_->size == size) {
        copyRegion(lastPictureView(), QRect(QPoint(), size), buffer->pixels, buffer->stride);
        buffer->missing = QRegion();
    }
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

void WaylandWindowBuffers::retireBuffers()
{
    for (auto& buffer : buffers_)
        if (buffer->heldByCompositor)
            retired_.push_back(std::move(buffer));
    buffers_.clear();
    while (retired_.size() > kMostRetired)
        retired_.erase(retired_.begin());
    if (std::none_of(retired_.begin(), retired_.end(), [this](const auto& b) { return b.get() == lastShown_; }))
        lastShown_ = nullptr;
    wholeSurfaceChanged_ = true;
}

bool WaylandWindowBuffers::show(const QImage& picture, const QRegion& region)
{
    // A window without its surface (hidden) shows what was drawn once it
    // is shown again, which repaints all of it.
    if (!followSurface() || picture.isNull())
        return true;
    if (picture.size() != size_) {
        retireBuffers();
        size_ = picture.size();
        refusedSize_ = false;
    }
    const QRect whole(QPoint(), size_);
    const QRegion shown = wholeSurfaceChanged_ ? QRegion(whole) : coarsened(region & whole, kMostRectsHandedOver);
    if (shown.isEmpty())
        return true;
    Buffer* const buffer = freeBuffer(size_);
    if (!buffer)
        return false;
    wholeSurfaceChanged_ = false;
    const QImage* source = &picture;
    QImage converted;
    // The buffers' pixels are 0xffRRGGBB words, as an opaque picture's are
    // in either of these formats.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied) {
        converted = picture.convertToFormat(QImage::Format_RGB32);
        source = &converted;
    }
    // Where the buffer is behind, it catches up with the last frame, which
    // is what the compositor shows there; then this frame goes on top.
    const QRegion behind = buffer->missing - shown;
    if (!behind.isEmpty() && lastShown_ && lastShown_ != buffer && lastShown_->size == size_)
        copyRegion(lastPictureView(), behind, buffer->pixels, buffer->stride);
    else if (!behind.isEmpty())
        copyRegion(*source, behind, buffer->pixels, buffer->stride);
    copyRegion(*source, shown, buffer->pixels, buffer->stride);
    buffer->missing = QRegion();
    for (const auto& other : buffers_)
        if (other.get() != buffer)
            other->missing = bounded(other->missing | shown);

    // A frame callback still awaited (the compositor hides the window, and
    // the caller shows anyway) gives way to this frame's.
    if (frameCallback_)
        wl_callback_destroy(frameCallback_);
    frameCallback_ = wl_surface_frame(surface_);
    if (frameCallback_)
        wl_callback_add_listener(frameCallback_, &frameListener, this);
    wl_surface_attach(surface_, buffer->handle, 0, 0);
    const bool inBufferPixels = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >=
                                WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;
    for (const QRect& rect : shown) {
        if (inBufferPixels)
            wl_surface_damage_buffer(surface_, rect.x(), rect.y(), rect.width(), rect.height());
        else
            wl_surface_damage(surface_, rect.x(), rect.y(), rect.width(), rect.height());
    }
    wl_surface_commit(surface_);
    buffer->heldByCompositor = true;
    buffer->handedOver = ++framesShown_;
    lastShown_ = buffer;
    // Sent now, without waiting: what does not fit the connection goes with
    // Qt's next flush.
    wl_display_flush(display_);
    return true;
}

void WaylandWindowBuffers::released(wl_buffer* handle)
{
    for (auto it = retired_.begin(); it != retired_.end(); ++it)
        if ((*it)->handle == handle) {
            if (lastShown_ == it->get())
                lastShown_ = nullptr;
            retired_.erase(it);
            return;
        }
    for (const auto& buffer : buffers_)
        if (buffer->handle == handle)
            buffer->heldByCompositor = false;
    emitReadyWhenReady();
}

void WaylandWindowBuffers::frameDone()
{
    wl_callback_destroy(frameCallback_);
    frameCallback_ = nullptr;
    emitReadyWhenReady();
}

} // namespace

std::unique_ptr<WindowBuffers> createWaylandWindowBuffers(QWindow& window)
{
    QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
    if (!native || window.devicePixelRatio() != 1)
        return nullptr;
    auto* const display = static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    wl_surface* const surface = surfaceOf(window);
    if (!display || !surface)
        return nullptr;
    wl_shm* const shm = bindSharedMemory(display);
    if (!shm)
        return nullptr;
    return std::make_unique<WaylandWindowBuffers>(window, display, shm, surface);
}

QImage lastPictureHandedOver(const WindowBuffers& buffers)
{
    const auto* wayland = dynamic_cast<const WaylandWindowBuffers*>(&buffers);
    return wayland ? wayland->lastPicture() : QImage();
}

} // namespace quorl
