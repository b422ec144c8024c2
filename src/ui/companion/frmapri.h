#pragma once
// The companion's two lists of saved files, on the pieces every such list shares
// (ui/common/elenco_salvati.h):
//   frmapri           "Elenco Gruppi Quote": the odds groups "<name>.qorv" of the systems folder;
//                     opens one into form_qorv1 (the file parsed whole first: a damaged one is
//                     reported and nothing changes), saves the group in memory, duplicates,
//                     renames, deletes, merges (Form_qorv3), imports and sends.
//   formapri_videate  "Elenco Salvataggi": the saved calculation views "<name>.vid"; opens one as
//                     a read-only calculation view, saves the view shown (SalvaVideata); renames
//                     and deletes.
// Names compare without regard to case, as the folder does; a rename admits letters, digits, "-"
// and "@". Both windows belong to the window of the group in memory and are made afresh at each
// opening.
#include "ui/common/elenco_salvati.h"
#include "ui/companion/gruppo_in_memoria.h"

namespace vm::ui::compagno {

class frmapri : public vm::ui::ElencoSalvati {
    Q_OBJECT
public:
    explicit frmapri(GruppoInMemoria& proprietario);
    // The open operation, for callers outside the window (the weekly download).
    void cmdApriClick() { cmdapri_Click(); }

protected:
    bool apribile(const vm::scommessa::VoceSalvata&) const override { return true; }
    void apri(const vm::scommessa::VoceSalvata& v) override;
    QFuture<bool> salva(const QString& nome) override;
    void salvato(const QString& nome) override;
    void riapri() override;
    void mnufusione_Click() override;

private:
    GruppoInMemoria& q1_;
};

class formapri_videate : public vm::ui::ElencoSalvati {
    Q_OBJECT
public:
    explicit formapri_videate(GruppoInMemoria& proprietario);

protected:
    bool apribile(const vm::scommessa::VoceSalvata&) const override { return true; }
    void apri(const vm::scommessa::VoceSalvata& v) override;
    QFuture<bool> salva(const QString& nome) override;
    void salvato(const QString& nome) override;
    void riapri() override {}

private:
    GruppoInMemoria& q1_;
};

// A rename of the companion's lists: ASCII letters, digits, "-" and "@", not empty.
bool nome_rinomina_compagno(const QString& nome);

} // namespace vm::ui::compagno
