#pragma once
// What the simulated checks of both development windows share: the arrow that points at the
// tick column's two commands and its blink.
#include <QPixmap>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QTimer;
class QWidget;

namespace vm::ui::sviluppo {

// The arrow: yellow, pointing right, with a red dotted outline; `lato` pixels square.
QPixmap freccia_simulazione(int lato);

// The arrow stops after its 51st change.
inline constexpr int lampeggi_massimi = 50;

// One tick of the blink (every 250 ms): `conta` up by one and the arrow shown or hidden in turn.
// After the 51st change the arrow stays shown, `conta` is back at 0 and false is returned: the
// caller stops its timer. A blink cut short keeps its count, so the next lasts the ticks left.
bool lampeggia(QWidget* freccia, int& conta);

// The tick column closed ("Annulla Simulazione"): every box unticked and hidden; the column, its
// two commands and the arrow hidden; the blink stopped (its count kept).
void chiudi_colonna_simulazione(QWidget* colonna, std::span<QCheckBox* const> caselle, std::span<QLabel* const> comandi,
                                QTimer* timer, QWidget* freccia);

// The tick column's widgets, as chiudi_colonna_simulazione takes them.
struct ColonnaSimulazione {
    QWidget* colonna;
    std::span<QCheckBox* const> caselle;
    std::span<QLabel* const> comandi;
    QTimer* timer;
    QWidget* freccia;
};

// A click on the column's command `indice`, as both windows answer it: 1 ("Controllo") runs
// `controlla` on the ticks of the first `n` boxes; 0 ("Annulla") runs it with no row come true
// (every mark and won flag off), then `chiudi_vincite`, then closes the column. Any other index
// does nothing. Returns true when the column was closed, for the caller to put back what it covered.
bool comando_simulazione(int indice, int n, const ColonnaSimulazione& c,
                         const std::function<void(const std::vector<bool>&)>& controlla,
                         const std::function<void()>& chiudi_vincite);

} // namespace vm::ui::sviluppo
