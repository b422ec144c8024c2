// The fixed lists of the betting window and the enabled state of its command buttons.
#include "ui/betting/frmvelmora.h"

#include "core/betting/centesimi.h"
#include "core/betting/denaro.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QComboBox>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace f = vm::ui::shell::finestre;

namespace {

// A list emptied and filled in one call, hidden meanwhile; `corrente` becomes its current entry.
// Added one by one, the 30,000 entries of the four long lists would cost a whole step's time at
// every search.
void riempi(QComboBox* c, const QStringList& voci, int corrente, bool visibile) {
    c->hide();
    voci_lista(c, voci);
    c->setCurrentIndex(corrente);
    c->setVisible(visibile);
}

} // namespace

void frmvelmora::progresso(int fatti, int totale, const QString& testo) {
    chiama(f::Form_scelta_camp::progresso_ricerca, fatti, totale, testo);
}

namespace {

// The lists of the entry panel, the same at every search: made once, on first use.
struct ListePannello {
    QStringList quote, codici;
};

const ListePannello& liste_pannello() {
    static const ListePannello l = [] {
        ListePannello n;
        // Odds 1,00 to 19,99 by 0,01, then 20,00 to 200,00 by 0,05.
        n.quote = {QStringLiteral("------"), vm::scommessa::testo_centesimi(100)};
        for (int i = 1; i <= 1899; ++i) n.quote << vm::scommessa::testo_centesimi(100 + i);
        for (int i = 1900; i <= 19900; i += 5) n.quote << vm::scommessa::testo_centesimi(100 + i);
        n.codici = {QStringLiteral("------")};
        for (int i = 0; i <= 9999; ++i) n.codici << QString::number(i).rightJustified(4, QLatin1Char('0'));
        return n;
    }();
    return l;
}

} // namespace

void frmvelmora::carica_quote() {
    const QString testo = vm::lingua::traduci(QStringLiteral("Inizializzazione Parametri Scommesse"));
    const QStringList& quote = liste_pannello().quote;
    const QStringList& codici = liste_pannello().codici;
    const QStringList importi = vm::scommessa::lista_puntate_scommessa(), bonus = vm::scommessa::lista_bonus(),
                      tasse = vm::scommessa::lista_tasse();

    // The bar steps by the entries of the numbered ranges, the fixed "------" and "1,00" aside.
    const int totale = int(quote.size() - 2 + codici.size() - 1 + importi.size() + bonus.size() + tasse.size());
    int fatti = 0;
    progresso(fatti, totale, testo);
    DoEventsOra();
    riempi(cmbquota, quote, 0, true);
    progresso(fatti += int(quote.size()) - 2, totale, testo);
    riempi(cmbevento, codici, 0, true);
    progresso(fatti += int(codici.size()) - 1, totale, testo);
    riempi(cmbScomm, importi, 0, false);  // shown once there are bets
    progresso(fatti += int(importi.size()), totale, testo);
    riempi(cmbbonus, bonus, 0, true);
    progresso(fatti += int(bonus.size()), totale, testo);
    riempi(cmbtassap, tasse, 0, true);
    progresso(fatti += int(tasse.size()), totale, testo);
    DoEvents();
}

bool frmvelmora::txtPalinsesto_KeyPress(int& codice_tasto) {
    if (codice_tasto == 13) cmbevento->setFocus();
    if (codice_tasto != 8 && !(codice_tasto >= '0' && codice_tasto <= '9')) codice_tasto = 0;
    return codice_tasto != 0;
}

std::array<QPushButton*, 13> frmvelmora::pulsanti_stato() const {
    return {Command10, Command11, Command12, Command8, Command13, Command14, Command9,
            Command3,  cmdvideo,  cmdtabulato, cmdannullastampa, cmdstampa, cmdesci};
}

void frmvelmora::disabilita_pulsanti() {
    std::array<bool, 13> stato{};
    const auto pulsanti = pulsanti_stato();
    for (size_t i = 0; i < pulsanti.size(); ++i) {
        stato[i] = pulsanti[i]->isEnabled();
        pulsanti[i]->setEnabled(false);
    }
    stato_pulsanti = stato;
}

void frmvelmora::abilita_pulsanti() {
    if (!stato_pulsanti) return;  // nothing kept: every button stays as it is
    const auto pulsanti = pulsanti_stato();
    for (size_t i = 0; i < pulsanti.size(); ++i)
        if ((*stato_pulsanti)[i]) pulsanti[i]->setEnabled(true);
    stato_pulsanti.reset();
}

} // namespace vm::ui::scommessa
