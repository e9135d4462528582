// Prints what the X server's screen-saver extension says of the screen saver: on, off, cycle or
// disabled ("none" without the extension). The end-to-end tests read it to be sure the saver that
// they turned on is on.
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present) {
        std::puts("none");
        return 0;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_screensaver_query_info_reply_t *info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr);
    if (!info)
        return 1;
    static const char *const names[] = {"off", "on", "cycle", "disabled"};
    std::puts(info->state < 4 ? names[info->state] : "unknown");
    std::free(info);
    xcb_disconnect(c);
    return 0;
}
