#pragma once
// Long engine work run off the interface thread while a window waits for it as it always has:
// frozen (blocca_finestra), taking no input (a step, attesa.h), with the busy window or any other
// progress display still moving, since painting and timers go on. The work must touch no window.
#include "ui/common/attesa.h"
#include "ui/common/procedure.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vm::ui {

// Runs `lavoro` on a worker thread and returns its result once it is done (an exception it throws
// is thrown here). Meanwhile `da_bloccare` (when given) is frozen and the wait is a step: the
// events of the interface run, the user's input to the program's windows is dropped, a close asked
// meanwhile is carried out afterwards, a box opened meanwhile can be answered. Timers still fire:
// a window whose timer could start the same work again stops it first.
template <class F>
auto lavoro_in_background(F&& lavoro, QWidget* da_bloccare = nullptr) -> std::invoke_result_t<F> {
    using Risultato = std::invoke_result_t<F>;
    FinestraBloccata blocco(da_bloccare);
    // Kept here and thrown again as it was: QtConcurrent would wrap an exception of another kind
    // than QException, and the caller could no longer tell one failure from another.
    std::exception_ptr errore;
    auto protetto = [&errore, l = std::forward<F>(lavoro)]() mutable {
        if constexpr (std::is_void_v<Risultato>) {
            try {
                l();
            } catch (...) {
                errore = std::current_exception();
            }
        } else {
            try {
                return std::optional<Risultato>(l());
            } catch (...) {
                errore = std::current_exception();
            }
            return std::optional<Risultato>();
        }
    };
    auto futuro = QtConcurrent::run(std::move(protetto));
    QFutureWatcher<void> osservatore;
    QEventLoop attesa;
    QObject::connect(&osservatore, &QFutureWatcherBase::finished, &attesa, &QEventLoop::quit);
    osservatore.setFuture(QFuture<void>(futuro));
    if (!futuro.isFinished()) {
        CursoreAttesa passo;
        attesa.exec();
    }
    futuro.waitForFinished();
    if (errore) std::rethrow_exception(errore);
    if constexpr (!std::is_void_v<Risultato>) return *futuro.result();
}

} // namespace vm::ui
