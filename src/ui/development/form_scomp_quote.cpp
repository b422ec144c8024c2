// The odds panel of the development window: up to ten bookmakers' names, codes and odds for each
// match, opened by a double click on the match, with name completion from the known names.
#include "ui/development/form_scomp.h"

#include "core/development/record_scommessa.h"
#include "core/programma/stato.h"
#include "ui/common/messaggi.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/text/formats.h"

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;

namespace {

// Hands the events of the panel's boxes and of the match labels to the window.
class FiltroQuote : public QObject {
public:
    // The window is the parent, so Qt deletes the filter with it and w_ never outlives its target.
    explicit FiltroQuote(form_scomp* w) : QObject(w), w_(w) {}
    // A true answer stops the event before the box or label sees it; false lets it go on as usual.
    bool eventFilter(QObject* o, QEvent* e) override { return w_->evento_quote(o, e); }

private:
    form_scomp* w_;
};

// The whole text selected, the caret at its start.
void seleziona_tutto(QLineEdit* c) {
    // The zero timer waits until the event in progress is done: a mouse press that gives the focus
    // would otherwise place the caret afterwards and drop the selection. With c as context,
    // nothing runs if the box is gone by then.
    QTimer::singleShot(0, c, [c] {
        c->setCursorPosition(int(c->text().size()));
        c->cursorBackward(true, int(c->text().size()));
    });
}

// Gives the zero-based slot of the box that o is, or -1 when o is none of them.
template <std::size_t N>
int indice_di(const std::array<QLineEdit*, N>& caselle, QObject* o) {
    for (std::size_t i = 0; i < N; ++i)
        if (caselle[i] == o) return int(i);
    return -1;
}

} // namespace

void form_scomp::collega_quote() {
    auto* filtro = new FiltroQuote(this);
    filtro_quote_ = filtro;
    // One light colour per slot, slots 6 to 10 repeating 1 to 5; names in bold.
    const char* colori[] = {"#ffffc0", "#ffe0b0", "#c8f5c8", "#c8f5f5", "#ffd0e8"};
    for (int s = 0; s < sv::numero_bookmaker; ++s) {
        const QString stile = QStringLiteral("background:%1;").arg(QLatin1String(colori[s % 5]));
        for (QLineEdit* c : {txtqorv[size_t(s)], txtcod[size_t(s)], txtquota[size_t(s)]}) c->setStyleSheet(stile);
        QFont f = txtqorv[size_t(s)]->font();
        f.setBold(true);
        txtqorv[size_t(s)]->setFont(f);
    }
    // Labels have no double click signal, hence the event filter.
    for (int i = 0; i <= sv::partite_massime; ++i) lbldesc[size_t(i)]->installEventFilter(filtro);
    for (int s = 0; s < sv::numero_bookmaker; ++s) {
        const auto u = size_t(s);
        for (QLineEdit* c : {txtqorv[u], txtcod[u], txtquota[u]}) c->installEventFilter(filtro);
        // This signal comes for setText as well as for typing, which is why completa_nome checks
        // guardia_nome_ first.
        connect(txtqorv[u], &QLineEdit::textChanged, this, [this, s] { completa_nome(s); });
        // Codes are kept as single-precision numbers: seven digits stay exact.
        txtcod[u]->setMaxLength(7);
    }
    // Tab goes name, code, odds of one slot, then on to the next slot; prima is the box linked
    // last.
    QWidget* prima = nullptr;
    for (int s = 0; s < sv::numero_bookmaker; ++s)
        for (QWidget* c : {static_cast<QWidget*>(txtqorv[size_t(s)]), static_cast<QWidget*>(txtcod[size_t(s)]),
                           static_cast<QWidget*>(txtquota[size_t(s)])}) {
            if (prima) setTabOrder(prima, c);
            prima = c;
        }
    connect(Command6, &QPushButton::clicked, this, &form_scomp::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &form_scomp::Command7_Click);
}

// Sorts the events by widget: double clicks on match labels open the panel, while the boxes get
// selection on entry, tidying on exit and a check of the keys typed.
bool form_scomp::evento_quote(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i <= sv::partite_massime; ++i)
            if (lbldesc[size_t(i)] == o) {
                lbldesc_DblClick(i);
                return true;
            }
        // A double click inside a box ends here too, keeping its normal text selection.
        return false;
    }
    const int nome = indice_di(txtqorv, o), codice = indice_di(txtcod, o), quota = indice_di(txtquota, o);
    if (nome < 0 && codice < 0 && quota < 0) return false;
    // The cast holds because o has just been found among the QLineEdit arrays.
    auto* c = static_cast<QLineEdit*>(o);
    if (e->type() == QEvent::FocusIn) {
        seleziona_tutto(c);
        return false;
    }
    if (e->type() == QEvent::FocusOut) {
        if (codice >= 0) c->setText(sv::testo_codice(c->text()));
        if (quota >= 0) c->setText(sv::testo_quota(c->text()));
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Up and Down in a name box move the row of List1 and stop at its ends, without wrapping; the
    // key is consumed even there.
    if (nome >= 0 && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier) {
        const int r = List1->currentRow();
        if (k->key() == Qt::Key_Up && r > 0) List1->setCurrentRow(r - 1);
        if (k->key() == Qt::Key_Down && r < List1->count() - 1) List1->setCurrentRow(r + 1);
        return true;
    }
    // Backspace carries a control character as its text, so it is singled out before the test
    // below. Return is excepted there as well, and is then swallowed by the checks of all three
    // kinds of box.
    const bool indietro = k->key() == Qt::Key_Backspace;
    const QString t = k->text();
    // Keys that type nothing (arrows, Tab, Delete) keep their ordinary work.
    if (!indietro && (t.isEmpty() || (t.size() == 1 && t[0].category() == QChar::Other_Control && t[0] != QLatin1Char('\r'))))
        return false;
    const QChar ch = t.isEmpty() ? QChar() : t[0];
    const bool cifra = t.size() == 1 && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (codice >= 0) return !(cifra || indietro);
    if (quota >= 0) {
        // The full stop types a comma, the decimal sign of these boxes; true keeps the stop itself
        // from being typed too.
        if (t == QLatin1String(".")) {
            c->insert(QStringLiteral(","));
            return true;
        }
        return !(cifra || indietro || t == QLatin1String(","));
    }
    // Name box.
    const int caret = c->hasSelectedText() ? c->selectionStart() : c->cursorPosition();
    if (indietro && caret > 0) {
        // The suggestion goes with the character before the caret, and completion stops.
        completamento_ = false;
        // With "ab" typed and "cde" suggested, the selection starts at 2: the text is cut to "ab",
        // and the false below lets the box delete the "b", leaving "a".
        c->setText(c->text().left(caret));
        c->setCursorPosition(caret);
        return false;
    }
    const bool lettera = t.size() == 1 && ((ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')));
    if (indietro || cifra || lettera || t == QLatin1String(" ")) {
        // Set before the box takes the key, because textChanged follows and completa_nome needs
        // the flag already up.
        completamento_ = true;
        return false;
    }
    // Other characters, such as punctuation and accented letters, are refused in names.
    return true;
}

// Completes the name of slot s with the first entry of List1 that begins with the typed text,
// ignoring case; without a match the text stays as typed.
void form_scomp::completa_nome(int s) {
    if (!completamento_ || guardia_nome_) return;
    QLineEdit* c = txtqorv[size_t(s)];
    const QString scritto = c->text();
    if (scritto.isEmpty()) return;
    for (int i = 0; i < List1->count(); ++i) {
        const QString nome = List1->item(i)->text();
        if (!nome.startsWith(scritto, Qt::CaseInsensitive)) continue;
        // The setText below fires textChanged again; the guard stops that nested call.
        guardia_nome_ = true;
        List1->setCurrentRow(i);
        c->setText(nome);
        c->setCursorPosition(int(nome.size()));
        // Selects just the added part, so the next key replaces it: "ab" completed to "abcde" puts
        // the caret at 5 and goes back 3, over "cde".
        c->cursorBackward(true, int(nome.size() - scritto.size()));
        guardia_nome_ = false;
        return;
    }
}

// Rows count from 1. The rows may stand in another order than partite_origine, so the match is
// looked up there by its field 2, and m is its position in the odds arrays. If none fits, the
// panel stays closed.
void form_scomp::lbldesc_DblClick(int riga) {
    const int n = numero_partite();
    if (riga < 1 || riga > n) return;
    int m = 0;
    const QString codice = sv::es_dati_str(partite_.strPartite[size_t(riga)], 2);
    for (int b = 1; b <= n && !m; ++b)
        if (sv::es_dati_str(partite_.partite_origine[size_t(b)], 2) == codice) m = b;
    if (!m) return;
    lblpartita->setText(lbldesc[size_t(riga)]->text());
    carica_qorv(m);
    Framequote->raise();
    Framequote->show();
    txtcod[0]->setFocus();
}

// Fills the boxes for match m and remembers m, which Command6_Click needs when it stores the odds.
void form_scomp::carica_qorv(int m) {
    partita_quote_ = m;
    voci_qorv3_ = sv::carica_qorv3(vm::programma::stato().cartella_programma);
    // Names are being loaded, not typed: the guard keeps completion from changing them or moving
    // the row of List1.
    guardia_nome_ = true;
    for (int s = 0; s < sv::numero_bookmaker; ++s) {
        // Boxes count from 0 and the bookmaker arrays from 1: box 0 shows element 1.
        const auto u = size_t(s), j = size_t(s + 1);
        txtqorv[u]->setText(voci_qorv3_[u].nome);
        const float q = partite_.quote_bookmaker[size_t(m)][j], c = partite_.codici_bookmaker[size_t(m)][j];
        txtquota[u]->setText(q > 0 ? fmt::format(double(q), "###,##0.00") : QStringLiteral("0"));
        txtcod[u]->setText(c > 0 ? fmt::format(double(c), "0000") : QStringLiteral("0"));
    }
    guardia_nome_ = false;
}

void form_scomp::Command6_Click() {
    sv::PannelloQuote p;
    for (int s = 0; s < sv::numero_bookmaker; ++s) {
        const auto u = size_t(s);
        // As leaving each box would leave it.
        txtcod[u]->setText(sv::testo_codice(txtcod[u]->text()));
        txtquota[u]->setText(sv::testo_quota(txtquota[u]->text()));
        p[u] = {txtqorv[u]->text(), txtcod[u]->text(), txtquota[u]->text()};
    }
    // Names beyond the count of List1 are appended below, which relies on noti keeping the listed
    // names first and in the same order. This happens before the error test, so it also applies
    // when the confirmation fails.
    QStringList noti = nomi_bookmaker();
    const auto errore =
        sv::conferma_quote(vm::programma::stato().cartella_programma, p, voci_qorv3_, noti, partite_, partita_quote_);
    for (qsizetype i = List1->count(); i < noti.size(); ++i) List1->addItem(noti[i]);
    // On an error the panel stays open with its texts, ready to be corrected.
    if (errore) {
        msgbox(sv::messaggio_quote(*errore, p), QMessageBox::NoIcon, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    marcatori();
    Framequote->hide();
}

// Nothing is stored; the texts left in the boxes are overwritten by carica_qorv at the next
// opening.
void form_scomp::Command7_Click() { Framequote->hide(); }

} // namespace vm::ui::sviluppo
