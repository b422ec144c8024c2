#pragma once
// "Elenco Scommesse": the saved systems of the systems folder, all kinds, with their file dates.
// Mode "apri" (also "rielabora") opens the selected one; mode "nuovo" (also "ridotto") saves the
// system in memory under a typed name with the writer of the window that asked. The context menu
// duplicates, renames, deletes one or all, imports from another folder and sends to one (the
// pieces every list of saved files shares, ui/common/elenco_salvati.h).
#include "ui/common/elenco_salvati.h"

namespace vm::ui::scommessa {

class frmapri : public vm::ui::ElencoSalvati {
    Q_OBJECT
public:
    frmapri();

    int richiedente = 0;    // the kind of the window that asked for a save

protected:
    bool apribile(const vm::scommessa::VoceSalvata& v) const override;
    // Through the kinds table: filter tables reset, the main window's Tag and caption naming
    // the system, this window hidden, then the kind's opener.
    void apri(const vm::scommessa::VoceSalvata& v) override;
    // The writer of the window that asked, off the interface thread; the name's other kinds
    // deleted only once it wrote; a failure said.
    QFuture<bool> salva(const QString& nome) override;
    void salvato(const QString& nome) override;
    // Through the main window's "&Apri Scommessa", on a fresh window.
    void riapri() override;
};

} // namespace vm::ui::scommessa
