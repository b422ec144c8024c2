#pragma once
// What the companion's other windows ask of the window that holds the odds group in memory
// (form_qorv1), so that none of them includes that window's header: the lists of saved groups and
// views, the odds import and the weekly download reach it only through this.
#include "core/companion/gruppo_quote.h"
#include "core/companion/videata_salvata.h"

#include <QFuture>
#include <QString>

class QWidget;

namespace vm::ui::compagno {

class GruppoInMemoria {
public:
    virtual ~GruppoInMemoria() = default;
    // The window itself: the owner of the lists and dialogs it opens.
    virtual QWidget* finestra() = 0;
    // Whether a panel, the calculation view or an operation holds the window: a group must not
    // replace the one in memory under the user's feet.
    virtual bool occupata() const = 0;
    // Puts the group in the window under the name (qorv.dat written, the series list emptied);
    // with `vantaggio` then computes and shows its one-match advantage table.
    virtual void apri_gruppo(const QString& nome, const vm::compagno::GruppoQuote& g, bool vantaggio) = 0;
    // Before a group replaces the one in memory: true to go on. Where odds typed since the last
    // save would be lost, the user is asked whether to save them first: Yes saves them and goes
    // on, No goes on without, Cancel (or a save that fails or is given up) stays, nothing changed.
    virtual bool lascia_gruppo() = 0;
    // The group in memory, taken as it stands, written as percorso_sistemi + nome + ".qorv" off
    // the interface thread; the future's false, after a message, when it cannot. Saved (what was
    // taken) only once written.
    virtual QFuture<bool> salva_gruppo(const QString& nome) = 0;
    // The name of the group or view saved or opened last.
    virtual void nomina(const QString& nome) = 0;
    // The list of saved groups opened again, to open one.
    virtual void riapri_elenco() = 0;
    // The calculation views: one shown read-only, the one shown saved under a name (written off
    // the interface thread; the future's false, after a message, when it cannot).
    virtual void mostra_videata(const vm::compagno::VideataSalvata& v) = 0;
    virtual QFuture<bool> salva_videata(const QString& nome) = 0;
};

} // namespace vm::ui::compagno
