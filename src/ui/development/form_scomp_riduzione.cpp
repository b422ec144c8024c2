// The development window's reductions: the list Combo1 of the entries the ticked groups allow,
// "Riduzione" / "Annulla Riduzione" (cmdriduzione), the counts in Frame_rid. A reduction is the
// window's reduction hook: each time the bets in force are worked out (a tick, a reorder, the
// filter, a money change) the kept bets of group g are chosen again from the rows as they are,
// marked, and filtered when the AND/LINK filter is in force.
#include "ui/development/form_scomp.h"

#include "core/development/filtro_sviluppo.h"
#include "core/filters/tabelle_and_link.h"
#include "core/filters/valutatore.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPushButton>

#include <algorithm>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;
namespace fl = vm::filtri;

namespace {

const QString separatore = QStringLiteral(" - - - - - - - - - - - - - - - - - - - - ");

} // namespace

void form_scomp::crea_controlli_riduzione() {
    // The two captions one above the other, so that an entry shows whole in the list.
    const auto posa = [](QWidget* c, int left, int top, int width, int height) {
        c->setGeometry(fmt::twips(left), fmt::twips(top), fmt::twips(width), fmt::twips(height));
    };
    posa(Label4[0], 60, 10, 1900, 210);
    posa(Label4[1], 60, 215, 1900, 210);
    for (QLabel* l : Label4) punti_carattere(l, 7);
    posa(Combo1, 1980, 60, 3560, 315);
    punti_carattere(lblserie2_17, 7);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8);
    Combo1->setFont(f);
    Combo1->setEnabled(true);
    cmdriduzione->setEnabled(true);
    // The list follows the ticks while no reduction is in force.
    for (QCheckBox* c : Check1)
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!voce_ridotta_) inizializza_lista_ridotti();
        });
    // A money change makes the reduction again (the same bets: the choice never reads money).
    for (QComboBox* c : {cmbScomm, cmbtassap, cmbbonus})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!in_carica_ && voce_ridotta_) riapplica_riduzione();
        });
    connect(cmdriduzione, &QPushButton::clicked, this, &form_scomp::cmdriduzione_Click);
    inizializza_lista_ridotti();
}

void form_scomp::inizializza_lista_ridotti() {
    sv::Gruppi spuntati;
    for (int g = 0; g < 12; ++g)
        if (Check1[size_t(g)]->isChecked()) spuntati.set(size_t(g + 2));
    const int n = numero_partite();
    const QString con = vm::lingua::traduci(QStringLiteral("con"));
    const QString risultati = vm::lingua::traduci(QStringLiteral("Risultati"));
    const QString su = vm::lingua::traduci(QStringLiteral("su"));
    Combo1->clear();
    Combo1->addItem(separatore);
    // Each entry carries its g and r: nothing is read back from the translated text.
    for (sv::VoceRiduzione v : sv::lista_riduzioni(n, spuntati))
        Combo1->addItem(sv::testo_riduzione(v, n, con, risultati, su), QPoint(v.g, v.r));
    Combo1->setCurrentIndex(0);
    int larghezza = 0;
    for (int i = 0; i < Combo1->count(); ++i) larghezza = std::max(larghezza, Combo1->fontMetrics().horizontalAdvance(Combo1->itemText(i)));
    Combo1->view()->setMinimumWidth(larghezza + fmt::twips(400));
}

void form_scomp::cmdriduzione_Click() {
    if (!sviluppo_) return;
    // The user's own apply or undo changes the bets in force, which withdraws the
    // economic-advantage choices; a reduction made again for a money change keeps them.
    if (cmdriduzione->isEnabled() && sve_applicato()) Command5_Click();
    // The mode is the window's state: a disabled button is a caller asking to make it again.
    if (voce_ridotta_ && cmdriduzione->isEnabled()) {
        if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
        voce_ridotta_.reset();
        sviluppo_->segna_ridotte(0, {});
        imposta_riduzione({});
        Combo1->setEnabled(true);
        Frame_rid->hide();
        Frame_rid->setProperty("Tag", QString());
        abilita_sviluppi();
        cmdriduzione->setText(vm::lingua::traduci(QStringLiteral("Riduzione")));
        intestazione_scommesse();
        return;
    }
    const std::optional<sv::VoceRiduzione> v = voce_scelta();
    if (!v) return;
    if (fl::tabelle_and_link().num_and_link[0] > 0 && cmdriduzione->isEnabled() && !Check_msg->isChecked()) {
        mostra_avviso(QStringLiteral("riduzione"));
        return;
    }
    riduci(*v);
}

std::optional<sv::VoceRiduzione> form_scomp::voce_scelta() const {
    const int i = Combo1->currentIndex();
    if (i < 1) return std::nullopt;  // the separator: no reduction chosen
    const QPoint d = Combo1->itemData(i).toPoint();
    const sv::VoceRiduzione v{d.x(), d.y()};
    if (!sv::riduzione_valida(v, numero_partite())) return std::nullopt;
    return v;
}

void form_scomp::riduci(sv::VoceRiduzione v) {
    CursoreAttesa attesa;
    setEnabled(false);
    FrameAttesa->move(fmt::twips(2033), fmt::twips(1980));
    FrameAttesa->show();
    FrameAttesa->raise();
    DoEventsOra();
    voce_ridotta_ = v;
    imposta_riduzione([this, v](const sv::Sviluppo& s, const sv::InVigore&) -> std::optional<sv::Ridotte> {
        if (!s.sviluppato(v.g) || !sv::riduzione_valida(v, s.numero_partite())) {
            sviluppo_->segna_ridotte(0, {});
            return sv::Ridotte{v.g, {}};
        }
        sv::Ridotte r = sv::riduci(s, v);
        sviluppo_->segna_ridotte(r.k, r.numeri);
        // Filtering drops bets from the list only: they keep their mark.
        const fl::TabelleAndLink& t = fl::tabelle_and_link();
        if (filtro_ && t.num_and_link[0] > 0)
            r = sv::controllo_filtro_ridotte(s, r, fl::ValutatoreAndLink(t, s.numero_partite()));
        return r;
    });
    Frame_rid->setProperty("Tag", QString::number(v.g));
    Frame_rid->show();
    Frame_rid->raise();
    Combo1->setEnabled(false);
    for (QPushButton* b : cmdsviluppo) b->show();
    abilita_sviluppi();
    cmdriduzione->setText(vm::lingua::traduci(QStringLiteral("Annulla Riduzione")));
    intestazione_scommesse();
    FrameAttesa->hide();
    setEnabled(true);
}

void form_scomp::riapri_insiemi(const sv::FileSviluppo& f) {
    if (f.filtro && f.filtro->tabelle.num_and_link[0] > 0) {
        fl::tabelle_and_link() = f.filtro->tabelle;
        controllo_filtro();
    }
    // The list was rebuilt from the saved ticks: the position names the same entry.
    if (f.riduzione && *f.riduzione >= 1 && *f.riduzione < Combo1->count()) {
        Combo1->setCurrentIndex(*f.riduzione);
        riapplica_riduzione();
    }
}

void form_scomp::riapplica_riduzione() {
    cmdriduzione->setEnabled(false);
    cmdriduzione_Click();
    cmdriduzione->setEnabled(true);
}

std::pair<QString, QString> form_scomp::titolo_scommesse() const {
    using vm::lingua::da_tradurre;
    if (voce_ridotta_) return {QString::fromUtf8(da_tradurre("Scommesse Ridotte N.")), QStringLiteral("  ")};
    if (filtro_ && fl::tabelle_and_link().num_and_link[0] > 0)
        return {QString::fromUtf8(da_tradurre("Scommesse Filtrate N.")), QStringLiteral(" ")};
    return {QString::fromUtf8(da_tradurre("Scommesse Generate   N.")), QString()};
}

void form_scomp::intestazione_scommesse() {
    const auto [titolo, spazi] = titolo_scommesse();
    Label8[0]->setText(vm::lingua::traduci(titolo) + spazi);
}

} // namespace vm::ui::sviluppo
