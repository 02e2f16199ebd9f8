// Starts a program and reports how long its first window took to be mapped
// on the X server, and the program's peak memory.
//
//   lanzador PROGRAM [ARGS…]   prints "<milliseconds> <peak kB>"
//
// It watches the root window for a MapNotify, lets the program settle for a
// moment after it, then ends it and reads its peak resident size.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: lanzador PROGRAMA [ARGUMENTOS…]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "lanzador: no X display\n");
        return 1;
    }
    const xcb_window_t Raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t Mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, Raiz, XCB_CW_EVENT_MASK, &Mascara);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const auto Inicio = std::chrono::steady_clock::now();
    const pid_t Hijo = fork();
    if (Hijo == 0) {
        execvp(argv[1], argv + 1);
        std::perror("lanzador: exec");
        _exit(127);
    }

    double Ms = -1;
    pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Ms < 0) {
        if (poll(&p, 1, 20000) <= 0)
            break;
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY && Ms < 0)
                Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Inicio).count();
            free(e);
        }
        if (xcb_connection_has_error(x))
            break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(Hijo, SIGTERM);
    int Estado = 0;
    rusage Uso{};
    wait4(Hijo, &Estado, 0, &Uso);
    xcb_disconnect(x);
    if (Ms < 0) {
        std::fprintf(stderr, "lanzador: no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %ld\n", Ms, Uso.ru_maxrss);
    return 0;
}
