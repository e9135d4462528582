#include "platform/DesktopLayer.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace platform {

namespace {

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// The X connection, when the program runs on X.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool isUnmapped(xcb_connection_t *c, xcb_window_t id)
{
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    free(attributes);
    return unmapped;
}

// A client message to the window manager about `id` (the root window passes it on to the window
// manager only).
void sendToWindowManager(xcb_connection_t *c, xcb_window_t id, xcb_atom_t type,
                         std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

} // namespace

void setDesktopLayer(QWidget *window, Layer layer)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, layer == Layer::AboveAll);
    flags.setFlag(Qt::WindowStaysOnBottomHint, layer == Layer::Desktop);
    if (flags == window->windowFlags())
        return;
    if (QWindow *handle = window->windowHandle(); handle && window->isVisible()) {
        // Changed on the live window, so it is not unmapped and mapped again.
        handle->setFlags(flags);
        window->overrideWindowFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
    skipTaskbarAndPager(window);
}

void skipTaskbarAndPager(QWidget *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->isVisible() || !window->windowHandle())
        return;
    const xcb_window_t id = xcb_window_t(window->windowHandle()->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = internAtom(c, "_NET_WM_STATE_SKIP_PAGER");

    // A window the window manager has not mapped yet takes its state from its own property when
    // it is mapped (a request sent now would be dropped); the atoms already there are kept.
    if (isUnmapped(c, id)) {
        std::vector<xcb_atom_t> atoms;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        for (xcb_atom_t a : {skipTaskbar, skipPager})
            if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
    }

    // Also asked of the window manager, in case it maps the window in the meantime
    // (_NET_WM_STATE_ADD, from a normal application).
    sendToWindowManager(c, id, state, {1, skipTaskbar, skipPager, 1});
}

void activateAsChosen(QWidget *window, int attempt)
{
    constexpr int kIntervalMs = 50;
    constexpr int kAttempts = 5000 / kIntervalMs;
    xcb_connection_t *c = x11Connection();
    if (!c || !window->isVisible() || !window->windowHandle())
        return;
    const xcb_window_t id = xcb_window_t(window->windowHandle()->winId());
    // Asked of a window the window manager has taken on (it drops requests about others).
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    if (!viewable) {
        if (attempt < kAttempts) {
            QTimer::singleShot(kIntervalMs, window,
                               [window, attempt] { activateAsChosen(window, attempt + 1); });
        }
        return;
    }
    // _NET_ACTIVE_WINDOW from a pager (source 2), at the current time, with no window of the
    // program active to name.
    sendToWindowManager(c, id, internAtom(c, "_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, 0});
}

namespace {

// Whether `modal`, a shown modal window, takes the input of the top-level window `window`.
bool blocks(const QWidget *modal, const QWidget *window)
{
    if (window == modal || modal->isAncestorOf(window))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal window blocks the windows it stands over: its parent's, and theirs.
    for (const QWidget *w = modal->parentWidget(); w; w = w->parentWidget())
        if (w->window() == window)
            return true;
    return false;
}

} // namespace

ModalFocusKeeper::ModalFocusKeeper(QObject *parent) : QObject(parent)
{
    if (!x11Connection())
        return;
    qApp->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

void ModalFocusKeeper::activateLater(QWidget *modal)
{
    QTimer::singleShot(0, this, [modal = QPointer<QWidget>(modal)] {
        if (modal && modal->isVisible())
            activateAsChosen(modal);
    });
}

bool ModalFocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget *modal = QApplication::activeModalWidget();
        auto *widget = static_cast<QWidget *>(watched);
        if (modal && widget->window() == modal && !modal->isActiveWindow())
            activateLater(modal);
    }
    return false;
}

ModalFocusKeeper::~ModalFocusKeeper()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool ModalFocusKeeper::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
        return false;
    const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
    if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->mode == XCB_NOTIFY_MODE_GRAB ||
        focus->mode == XCB_NOTIFY_MODE_UNGRAB)
        return false;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->windowHandle() ||
            xcb_window_t(window->windowHandle()->winId()) != focus->event)
            continue;
        if (blocks(modal, window))
            activateLater(modal);
        break;
    }
    return false;
}

MapRequestNudge::MapRequestNudge(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool MapRequestNudge::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the map request, so the first look is taken a little later.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Menus, tips and the tray icon bypass the window manager: they map by themselves.
        const Qt::WindowType type = widget->windowType();
        const bool bypasses = type == Qt::Popup || type == Qt::ToolTip ||
                              widget->windowFlags().testFlag(Qt::BypassWindowManagerHint);
        if (widget->isWindow() && !bypasses && x11Connection())
            watch(widget, 0);
    }
    return false;
}

void MapRequestNudge::watch(QWidget *window, int attempt)
{
    constexpr int kIntervalMs = 200;
    constexpr int kAttempts = 15000 / kIntervalMs;
    QTimer::singleShot(kIntervalMs, this, [this, window = QPointer<QWidget>(window), attempt] {
        xcb_connection_t *c = x11Connection();
        if (!c || !window || !window->isVisible() || !window->windowHandle())
            return;
        const xcb_window_t id = xcb_window_t(window->windowHandle()->winId());
        if (!isUnmapped(c, id) || attempt >= kAttempts)
            return;
        // Asks for nothing but an estimate of the frame, which any window manager may answer
        // for a window it has not mapped yet.
        sendToWindowManager(c, id, internAtom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
        watch(window, attempt + 1);
    });
}

} // namespace platform
