// Waits until the programs on this X display have done what they were asked
// to do:
//  1. every window that takes pings answers three, one after the other: the
//     input sent before has been handled, and what its handling set off in
//     the next turns of the event loop (a dialog mapped, the focus handed on,
//     a repaint) has reached the X server;
//  2. the screen stays unchanged for the given time: what the program draws
//     from its timers (the tool bar's enabled buttons) is drawn;
//  3. every window answers once more.
// A window that goes away while it is asked counts as answered: the program
// is ending.
//
//   kv_wait_for_idle [--still <milliseconds>] [--seconds <limit>]
//
// Exits 0 once idle, 1 when the limit passed first (saying on standard error
// what was still awaited), 2 without a display.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_atom_t protocols = XCB_NONE;
    xcb_atom_t ping = XCB_NONE;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// The top-level windows whose WM_PROTOCOLS offer _NET_WM_PING: the program's
// own windows, shown or not.
std::vector<xcb_window_t> PingableWindows(const Display& display)
{
    std::vector<xcb_window_t> pingable;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
        display.connection, xcb_query_tree(display.connection, display.screen->root), nullptr));
    if (!tree)
        return pingable;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_property_cookie_t> cookies;
    for (int i = 0; i < count; ++i)
        cookies.push_back(
            xcb_get_property(display.connection, 0, children[i], display.protocols, XCB_ATOM_ATOM, 0, 32));
    for (int i = 0; i < count; ++i) {
        Reply<xcb_get_property_reply_t> property(
            xcb_get_property_reply(display.connection, cookies[i], nullptr));
        if (!property || property->format != 32)
            continue;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
        const int atomCount = xcb_get_property_value_length(property.get()) / 4;
        for (int j = 0; j < atomCount; ++j)
            if (atoms[j] == display.ping)
                pingable.push_back(children[i]);
    }
    return pingable;
}

void SendPing(const Display& display, xcb_window_t window, uint32_t stamp)
{
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = display.protocols;
    ping.data.data32[0] = display.ping;
    ping.data.data32[1] = stamp;
    ping.data.data32[2] = window;
    // No event mask: the event goes to the client that made the window.
    xcb_send_event(display.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&ping));
}

// Takes the one event off the set of windows still awaited that it settles:
// a ping's answer, the window's end, or an error about the window.
void Settle(const Display& display, const xcb_generic_event_t& event, uint32_t stamp,
            std::set<xcb_window_t>& awaited)
{
    switch (event.response_type & 0x7F) {
    case 0:
        awaited.erase(reinterpret_cast<const xcb_generic_error_t&>(event).resource_id);
        break;
    case XCB_DESTROY_NOTIFY:
        awaited.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        break;
    case XCB_CLIENT_MESSAGE: {
        const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (answer.type == display.protocols && answer.data.data32[0] == display.ping &&
            answer.data.data32[1] == stamp)
            awaited.erase(answer.data.data32[2]);
        break;
    }
    default:
        break;
    }
}

// Pings every window once and waits for all of them.
bool PingRound(const Display& display, uint32_t stamp, Clock::time_point deadline)
{
    const std::vector<xcb_window_t> windows = PingableWindows(display);
    std::set<xcb_window_t> awaited(windows.begin(), windows.end());
    for (xcb_window_t window : windows)
        SendPing(display, window, stamp);
    xcb_flush(display.connection);
    while (!awaited.empty()) {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(display.connection)})
            Settle(display, *event, stamp, awaited);
        if (awaited.empty())
            break;
        if (xcb_connection_has_error(display.connection))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            std::fprintf(stderr, "no answer to a ping from window 0x%x\n", *awaited.begin());
            return false;
        }
        pollfd readable{xcb_get_file_descriptor(display.connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    }
    return true;
}

bool PingRounds(const Display& display, int rounds, uint32_t& stamp, Clock::time_point deadline)
{
    for (int i = 0; i < rounds; ++i)
        if (!PingRound(display, ++stamp, deadline))
            return false;
    return true;
}

std::string Grab(const Display& display)
{
    const xcb_screen_t& screen = *display.screen;
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(display.connection,
                            xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0, 0,
                                          screen.width_in_pixels, screen.height_in_pixels, ~0u),
                            nullptr));
    if (!image)
        return {};
    return std::string(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                       static_cast<size_t>(xcb_get_image_data_length(image.get())));
}

// Grabs the screen until two grabs the time given apart are the same. A
// grab of the whole screen takes a while on a busy machine: only the two are
// taken.
bool ScreenStill(const Display& display, std::chrono::milliseconds still, Clock::time_point deadline)
{
    auto taken = Clock::now();
    std::string shown = Grab(display);
    for (;;) {
        std::this_thread::sleep_until(taken + still);
        if (Clock::now() >= deadline) {
            std::fprintf(stderr, "the screen kept changing\n");
            return false;
        }
        taken = Clock::now();
        std::string now = Grab(display);
        if (now == shown)
            return true;
        shown = std::move(now);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::chrono::milliseconds still{300};
    std::chrono::seconds limit{60};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--still") == 0)
            still = std::chrono::milliseconds(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--seconds") == 0)
            limit = std::chrono::seconds(std::atoi(argv[i + 1]));
    }
    const Clock::time_point deadline = Clock::now() + limit;

    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.screen = screens.data;
    display.protocols = Atom(display.connection, "WM_PROTOCOLS");
    display.ping = Atom(display.connection, "_NET_WM_PING");
    // The answers go to the root window, for those who listen to its structure
    // (or its children's, as other versions of Qt send them); the news of a
    // window's end comes with the latter.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.screen->root, XCB_CW_EVENT_MASK, &mask);

    // Stamps of our own, so that answers to another waiter's pings do not count.
    uint32_t stamp = static_cast<uint32_t>(getpid()) << 8;
    const bool idle = PingRounds(display, 3, stamp, deadline) &&
                      (still.count() <= 0 ||
                       (ScreenStill(display, still, deadline) && PingRounds(display, 1, stamp, deadline)));
    xcb_disconnect(display.connection);
    return idle ? 0 : 1;
}
