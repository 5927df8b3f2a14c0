#include "gui/WaylandActivation.h"

#include <qpa/qplatformnativeinterface.h>
#include <sys/socket.h>
#include <wayland-client.h>
// Made from the protocol's description at build time (wayland-scanner).
#include <xdg-activation-v1-client-protocol.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmira {
namespace {

// The pointer's events this program understands: those of wl_pointer
// version 8. The seat is bound at no higher a version, so that a newer
// compositor sends none that the listener below has no entry for.
constexpr uint32_t kPointerVersion = WL_POINTER_AXIS_VALUE120_SINCE_VERSION;

// Pointer events between clicks wait in the queue until it is dispatched.
constexpr int kDrainMilliseconds = 250;

wl_surface* SurfaceOf(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || window == nullptr || window->handle() == nullptr) return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

// The name of the compositor's process, as the kernel tells the other end of
// the connection; empty when it cannot be told (another PID namespace).
std::string CompositorName(wl_display* display) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(wl_display_get_fd(display), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) {
        return {};
    }
    std::ifstream comm("/proc/" + std::to_string(peer.pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

// The objects on the program's own queue: the registry, the activation
// global, a seat and a pointer of its own, which see the same button
// presses, with the same serials, as Qt's.
struct WaylandActivation::Connection {
    struct Press {
        uint32_t serial;
        wl_surface* surface;
    };

    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_display* displayOnQueue = nullptr;
    wl_registry* registry = nullptr;
    xdg_activation_v1* activation = nullptr;
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    wl_surface* pointerOn = nullptr;  // the surface under the pointer
    std::optional<Press> lastPress;
    QTimer drain;

    explicit Connection(wl_display* d);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Global(wl_registry* from, uint32_t name, std::string_view interface, uint32_t version);
    void Capabilities(uint32_t capabilities);
    void DropPointer();
    bool Roundtrip() { return wl_display_roundtrip_queue(display, queue) >= 0; }
    std::optional<std::string> TokenFor(uint32_t serial, wl_surface* surface);
};

namespace {

using Connection = WaylandActivation::Connection;

Connection& Of(void* data) { return *static_cast<Connection*>(data); }

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    Of(data).Global(registry, name, interface, version);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {.global = OnGlobal, .global_remove = OnGlobalRemove};

void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) { Of(data).Capabilities(capabilities); }
void OnSeatName(void*, wl_seat*, const char*) {}
constexpr wl_seat_listener kSeatListener = {.capabilities = OnCapabilities, .name = OnSeatName};

void OnEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
    Of(data).pointerOn = surface;
}
void OnLeave(void* data, wl_pointer*, uint32_t, wl_surface*) { Of(data).pointerOn = nullptr; }
void OnButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
    Connection& c = Of(data);
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) c.lastPress = Connection::Press{serial, c.pointerOn};
}
void OnMotion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
void OnAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void OnFrame(void*, wl_pointer*) {}
void OnAxisSource(void*, wl_pointer*, uint32_t) {}
void OnAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void OnAxisSteps(void*, wl_pointer*, uint32_t, int32_t) {}
constexpr wl_pointer_listener kPointerListener = {
    .enter = OnEnter,
    .leave = OnLeave,
    .motion = OnMotion,
    .button = OnButton,
    .axis = OnAxis,
    .frame = OnFrame,
    .axis_source = OnAxisSource,
    .axis_stop = OnAxisStop,
    .axis_discrete = OnAxisSteps,
    .axis_value120 = OnAxisSteps,
};

void OnToken(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::optional<std::string>*>(data) = token;
}
constexpr xdg_activation_token_v1_listener kTokenListener = {.done = OnToken};

}  // namespace

WaylandActivation::Connection::Connection(wl_display* d) : display(d), queue(wl_display_create_queue(d)) {
    displayOnQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(displayOnQueue), queue);
    registry = wl_display_get_registry(displayOnQueue);
    wl_registry_add_listener(registry, &kRegistryListener, this);
    drain.setInterval(kDrainMilliseconds);
    QObject::connect(&drain, &QTimer::timeout, [this] { wl_display_dispatch_queue_pending(display, queue); });
    drain.start();
}

WaylandActivation::Connection::~Connection() {
    DropPointer();
    if (seat != nullptr) {
        if (wl_seat_get_version(seat) >= WL_SEAT_RELEASE_SINCE_VERSION) {
            wl_seat_release(seat);
        } else {
            wl_seat_destroy(seat);
        }
    }
    if (activation != nullptr) xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(displayOnQueue);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
}

void WaylandActivation::Connection::Global(wl_registry* from, uint32_t name, std::string_view interface,
                                           uint32_t version) {
    if (activation == nullptr && interface == xdg_activation_v1_interface.name) {
        activation = static_cast<xdg_activation_v1*>(wl_registry_bind(from, name, &xdg_activation_v1_interface, 1));
    } else if (seat == nullptr && interface == wl_seat_interface.name) {
        // The first seat, the one Qt takes for its own too.
        seat =
            static_cast<wl_seat*>(wl_registry_bind(from, name, &wl_seat_interface, std::min(version, kPointerVersion)));
        wl_seat_add_listener(seat, &kSeatListener, this);
    }
}

void WaylandActivation::Connection::Capabilities(uint32_t capabilities) {
    // A pointer may be asked only of a seat that has one.
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) == 0) {
        DropPointer();
    } else if (pointer == nullptr) {
        pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(pointer, &kPointerListener, this);
    }
}

void WaylandActivation::Connection::DropPointer() {
    if (pointer == nullptr) return;
    if (wl_pointer_get_version(pointer) >= WL_POINTER_RELEASE_SINCE_VERSION) {
        wl_pointer_release(pointer);
    } else {
        wl_pointer_destroy(pointer);
    }
    pointer = nullptr;
    pointerOn = nullptr;
    lastPress.reset();
}

// A token for activation on behalf of the input event `serial` on `surface`;
// the compositor answers every request with one (a refused request with one
// that will not work).
std::optional<std::string> WaylandActivation::Connection::TokenFor(uint32_t serial, wl_surface* surface) {
    std::optional<std::string> token;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
    xdg_activation_token_v1_set_serial(request, serial, seat);
    xdg_activation_token_v1_set_surface(request, surface);
    const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
    if (!appId.isEmpty()) xdg_activation_token_v1_set_app_id(request, appId.constData());
    xdg_activation_token_v1_commit(request);
    // The answer comes with the commit's; a few round trips at most.
    for (int attempt = 0; attempt < 3 && !token && Roundtrip(); ++attempt) {
    }
    xdg_activation_token_v1_destroy(request);
    return token;
}

WaylandActivation::WaylandActivation(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

WaylandActivation::~WaylandActivation() = default;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

std::unique_ptr<WaylandActivation> WaylandActivation::Connect() {
    if (!OnWayland()) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (display == nullptr || CompositorName(display) == "sway") return nullptr;
    auto connection = std::make_unique<Connection>(display);
    // The globals, then the seat's capabilities.
    if (!connection->Roundtrip() || !connection->Roundtrip() || connection->activation == nullptr ||
        connection->seat == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<WaylandActivation>(new WaylandActivation(std::move(connection)));
}

bool WaylandActivation::HandKeyboardOver(QWindow* clicked, QWindow* target) {
    Connection& c = *connection_;
    wl_surface* const from = SurfaceOf(clicked);
    wl_surface* const to = SurfaceOf(target);
    // Every event the compositor has sent until now, the click's press among them.
    if (from == nullptr || to == nullptr || !c.Roundtrip()) return false;
    if (!c.lastPress || c.lastPress->surface != from) return false;
    const std::optional<std::string> token = c.TokenFor(c.lastPress->serial, from);
    c.lastPress.reset();  // one request a click
    if (!token) return false;
    xdg_activation_v1_activate(c.activation, token->c_str(), to);
    wl_display_flush(c.display);
    return true;
}

void StopQtActivatingOnFocusChanges() {
    // Qt makes it with the application itself as the receiver, the only
    // connection of the signal to that receiver.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

}  // namespace velmira
