#pragma once
// A step timed as the screen shows it, on an X server (bench/schermo.sh starts one: Xvfb with a
// small window manager). The input goes through the server (the XTEST extension: the pointer moved,
// a button pressed and released, keys pressed and released), so that the window manager and the
// program's window system meet it as they meet the user's; the step ends at the last drawing the
// server records on the screen: a damage object on the root window at the raw-rectangles level
// (the DAMAGE extension) reports every drawing to any window, the window manager's frames
// included, as one event per drawn rectangle. "Last" means: the screen quiet (no damage, and the
// process's event loop idle) for a quiet interval, then the time of the last damage event.
//
// Times are read on the monotonic clock: the input's just before it is sent, each damage event's
// when a thread of this process receives it (the server sends it as it draws; the event's own
// timestamp, in whole milliseconds of the server's clock, agrees with it within a millisecond on
// Xvfb, and is left aside for its coarser grain and a clock that may not be this process's). The
// events are grouped into paints: a gap of more than `gap_pittura_ms` between two events starts a
// new paint.
//
// Used when the process's windows are on X (QT_QPA_PLATFORM=xcb and DISPLAY set) or, in a process
// with no windows of its own (a benchmark that starts programs), when QT_QPA_PLATFORM=xcb and
// DISPLAY names a server for the programs it starts; never offscreen. The quiet interval:
// VELMAR_QUIETE_MS, 100 ms when unset (less than the 500 ms of any blinking the program draws;
// the text cursor's blinking is switched off). With
// VELMAR_PITTURE=1 each step's paints are listed on standard error (when, how many rectangles,
// where on the screen).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>
#include <QAbstractEventDispatcher>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

inline double ora_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One step on the screen: from the input sent to the last damage (`ms`), to the first (`primo_ms`),
// and the paints seen; `ms` negative when nothing was drawn within the step's limit.
struct MisuraSchermo {
    double ms = -1;
    double primo_ms = -1;
    int pitture = 0;
    // Each paint: from and to (from the input, ms), its rectangles and the box that holds them.
    struct Pittura {
        double da_ms, a_ms;
        int rettangoli;
        int x0, y0, x1, y1;
    };
    std::vector<Pittura> elenco;
    // The time the process's event loop found nothing to do before the screen was quiet (the
    // program waiting for a timer, a thread or the server), from the input on.
    double inattivo_ms = 0;
};

class SchermoX {
public:
    static constexpr double gap_pittura_ms = 4;

    // The server of this process, or null: offscreen, with no DISPLAY, or with a server lacking
    // DAMAGE or XTEST (what is missing said once on standard error).
    static SchermoX* attivo() {
        static const std::unique_ptr<SchermoX> unico = [] {
            std::unique_ptr<SchermoX> s;
            const char* display = std::getenv("DISPLAY");
            if (!display || !*display) return s;
            if (QGuiApplication::instance() ? QGuiApplication::platformName() != QLatin1String("xcb")
                                            : qgetenv("QT_QPA_PLATFORM") != "xcb")
                return s;
            s.reset(new SchermoX);
            if (!s->apri()) s.reset();
            return s;
        }();
        return unico.get();
    }

    ~SchermoX() {
        fine_ = true;
        if (lettore_.joinable()) lettore_.join();
        if (c_) xcb_disconnect(c_);
    }

    double quiete_ms() const { return quiete_ms_; }

    // How this process times its steps, for the benchmark's output.
    std::string descrizione() const {
        return "on the X server " + display_ + ": from the input sent (XTEST) to the last paint the server records (DAMAGE), "
               "quiet " + std::to_string(int(quiete_ms_)) + " ms";
    }

    // Waits (untimed) until the screen is quiet: no damage and the event loop idle for the quiet
    // interval; ten seconds at most.
    void attendi_quiete() { aspetta(-1e18, false, 10000, quiete_ms_); }
    // The same after an input just sent (untimed): a quiet interval at least, so that the input has
    // reached the program before the screen is called quiet.
    void attendi_dopo_input() { aspetta(ora_ms(), false, 10000, quiete_ms_); }

    // One step: the screen left to settle (untimed), then `invia` (which sends the input, or starts
    // a program), timed from just before it until the screen is quiet again; `limite_ms` at most.
    // A step that waits with nothing to do (for a thread, a timer, a disk) longer than the quiet
    // interval before it draws again asks for a longer one (`quiete_ms`).
    MisuraSchermo misura(const std::function<void()>& invia, double limite_ms = 10000, double quiete_ms = 0) {
        attendi_quiete();
        {
            std::lock_guard<std::mutex> l(m_);
            danni_.clear();
        }
        const double t0 = ora_ms();
        invia();
        inattivo_.clear();
        aspetta(t0, true, limite_ms, quiete_ms > 0 ? quiete_ms : quiete_ms_);
        std::vector<Danno> danni;
        {
            std::lock_guard<std::mutex> l(m_);
            danni = danni_;
        }
        MisuraSchermo esito;
        double prima = -1;
        for (const Danno& d : danni) {
            const double t = d.t - t0;
            if (t < 0) continue;
            if (prima < 0 || d.t - prima > gap_pittura_ms) {
                ++esito.pitture;
                esito.elenco.push_back({t, t, 0, d.x, d.y, d.x + d.w, d.y + d.h});
            }
            auto& p = esito.elenco.back();
            p.a_ms = t;
            ++p.rettangoli;
            p.x0 = std::min(p.x0, int(d.x));
            p.y0 = std::min(p.y0, int(d.y));
            p.x1 = std::max(p.x1, d.x + d.w);
            p.y1 = std::max(p.y1, d.y + d.h);
            if (esito.primo_ms < 0) esito.primo_ms = t;
            esito.ms = t;
            prima = d.t;
        }
        // idle before the last paint only: the quiet interval after it is no part of the step
        for (const auto& [da, a] : inattivo_)
            if (da - t0 < esito.ms) esito.inattivo_ms += std::min(a - t0, esito.ms) - (da - t0);
        if (elenca_)
            for (const auto& p : esito.elenco)
                std::fprintf(stderr, "  paint %8.2f-%8.2f ms: %4d rectangles in %d,%d-%d,%d\n", p.da_ms, p.a_ms, p.rettangoli, p.x0,
                             p.y0, p.x1, p.y1);
        return esito;
    }

    // The pointer moved to (x, y) of the screen.
    void punta(int x, int y) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, radice_, int16_t(x), int16_t(y), 0);
        xcb_flush(c_);
    }
    // A press and a release of the left button where the pointer is.
    void premi_pulsante() {
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        ultimo_clic_ = ora_ms();
    }
    // Waits (untimed) until a press is a click of its own: the double-click interval since the
    // last press gone by, so that two steps' clicks in one place are not taken as a double click.
    void attendi_clic_singolo() {
        const auto* a = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        const double intervallo = (a ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400) + 50;
        aspetta(ultimo_clic_ + intervallo - quiete_ms_, false, 10000, quiete_ms_);
    }

    // Drawing wholly inside the screen's rectangle (x, y, w, h) left out of the steps, until
    // includi_tutto: a blinking that goes on by itself, whatever the step does.
    void escludi(int x, int y, int w, int h) {
        std::lock_guard<std::mutex> l(m_);
        esclusi_.push_back({ora_ms(), int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)});
    }
    void includi_tutto() {
        std::lock_guard<std::mutex> l(m_);
        esclusi_.clear();
    }
    // The keys of `keysym` (X keysyms: 'i', 0xffe9 for the left Alt, 0xff0d for Return, ...)
    // pressed in turn and released the other way round; false when the keyboard has no such key.
    bool tasti(const std::vector<uint32_t>& keysym) {
        std::vector<uint8_t> codici;
        for (uint32_t k : keysym) {
            const uint8_t c = codice_tasto(k);
            if (!c) return false;
            codici.push_back(c);
        }
        for (uint8_t c : codici) xcb_test_fake_input(c_, XCB_KEY_PRESS, c, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (auto c = codici.rbegin(); c != codici.rend(); ++c)
            xcb_test_fake_input(c_, XCB_KEY_RELEASE, *c, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return true;
    }

private:
    SchermoX() = default;

    bool apri() {
        const char* q = std::getenv("VELMAR_QUIETE_MS");
        if (q && std::atof(q) > 0) quiete_ms_ = std::atof(q);
        const char* elenca = std::getenv("VELMAR_PITTURE");
        elenca_ = elenca && *elenca && *elenca != '0';
        int schermo = 0;
        c_ = xcb_connect(nullptr, &schermo);
        if (xcb_connection_has_error(c_)) return manca("no connection to the X server");
        display_ = std::getenv("DISPLAY");
        const xcb_query_extension_reply_t* danno = xcb_get_extension_data(c_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c_, &xcb_test_id);
        if (!danno || !danno->present) return manca("the X server has no DAMAGE extension");
        if (!test || !test->present) return manca("the X server has no XTEST extension");
        base_danno_ = danno->first_event;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        auto it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < schermo && it.rem; ++i) xcb_screen_next(&it);
        radice_ = it.data->root;
        const xcb_damage_damage_t d = xcb_generate_id(c_);
        if (xcb_request_check(c_, xcb_damage_create_checked(c_, d, radice_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES)))
            return manca("no damage object on the root window");
        carica_tastiera();
        // The text cursor's blinking would be drawn into every quiet interval.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::styleHints()->setCursorFlashTime(0);
        lettore_ = std::thread([this] { leggi(); });
        return true;
    }

    bool manca(const char* cosa) {
        std::fprintf(stderr, "%s: window steps timed inside the process\n", cosa);
        return false;
    }

    // The damage events, stamped on receipt.
    void leggi() {
        const int fd = xcb_get_file_descriptor(c_);
        while (!fine_ && !xcb_connection_has_error(c_)) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const double t = ora_ms();
                if ((e->response_type & 0x7f) == base_danno_ + XCB_DAMAGE_NOTIFY) {
                    const auto* n = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
                    const Danno d{t, n->area.x, n->area.y, n->area.width, n->area.height};
                    std::lock_guard<std::mutex> l(m_);
                    if (std::none_of(esclusi_.begin(), esclusi_.end(), [&d](const Danno& r) { return r.contiene(d); })) {
                        danni_.push_back(d);
                        ultimo_danno_ = t;
                    }
                }
                free(e);
            }
        }
    }

    // Until the screen has been quiet for `quiete` ms since `inizio` (with `serve_danno`, only once
    // something was drawn after it), `limite_ms` at most. The process's own events served
    // meanwhile: its work counts as not quiet, so that a handler still computing ends no step.
    void aspetta(double inizio, bool serve_danno, double limite_ms, double quiete) {
        const double partenza = ora_ms();
        double lavoro = inizio;
        for (;;) {
            bool fatto = false;
            if (QAbstractEventDispatcher* d = QCoreApplication::instance() ? QThread::currentThread()->eventDispatcher() : nullptr) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                fatto = d->processEvents(QEventLoop::AllEvents);
            }
            const double ora = ora_ms();
            if (fatto) lavoro = ora;
            double danno;
            {
                std::lock_guard<std::mutex> l(m_);
                danno = ultimo_danno_;
            }
            const bool disegnato = danno >= inizio;
            if ((disegnato || !serve_danno) && ora - std::max({danno, lavoro, inizio}) >= quiete) return;
            if (ora - partenza > limite_ms) return;
            if (!fatto) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const double dopo = ora_ms();
                if (!inattivo_.empty() && inattivo_.back().second >= ora - 0.5) inattivo_.back().second = dopo;
                else inattivo_.push_back({ora, dopo});
            }
        }
    }

    void carica_tastiera() {
        const xcb_setup_t* s = xcb_get_setup(c_);
        primo_codice_ = s->min_keycode;
        const int n = s->max_keycode - s->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r =
            xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, s->min_keycode, uint8_t(n)), nullptr);
        if (!r) return;
        per_codice_ = r->keysyms_per_keycode;
        const xcb_keysym_t* k = xcb_get_keyboard_mapping_keysyms(r);
        mappa_.assign(k, k + xcb_get_keyboard_mapping_keysyms_length(r));
        free(r);
    }

    uint8_t codice_tasto(uint32_t keysym) const {
        for (size_t i = 0; per_codice_ && i < mappa_.size(); ++i)
            if (mappa_[i] == keysym) return uint8_t(primo_codice_ + int(i / per_codice_));
        return 0;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t radice_ = 0;
    uint8_t base_danno_ = 0;
    std::string display_;
    double quiete_ms_ = 100;
    std::thread lettore_;
    std::atomic<bool> fine_{false};
    std::mutex m_;
    struct Danno {
        double t;
        int16_t x, y;
        uint16_t w, h;
        bool contiene(const Danno& d) const { return d.x >= x && d.y >= y && d.x + d.w <= x + w && d.y + d.h <= y + h; }
    };
    std::vector<Danno> danni_, esclusi_;
    double ultimo_clic_ = -1e18;
    std::vector<std::pair<double, double>> inattivo_;  // the event loop's idle stretches of a step (from, to)
    bool elenca_ = false;
    double ultimo_danno_ = -1e18;
    std::vector<xcb_keysym_t> mappa_;
    int per_codice_ = 0;
    int primo_codice_ = 0;
};
