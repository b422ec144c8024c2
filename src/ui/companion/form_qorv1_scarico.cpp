// The weekly download: the maker's odds group of the week, fetched in the background, taken only
// when it is a whole group, then stored, shown and developed into the advantage table.
#include "core/companion/settimanale.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/scaricamento.h"
#include "ui/companion/form_qorv1.h"

#include <QFile>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

namespace {

// Fetches the group of the week and puts it in the window in two stages. The click checks the
// address, asks the user and starts the request; the answer comes later to a callback, which hands
// the body to ricevi_settimanale. There the body is first stored and read, and only then shown, so
// a refused or damaged download leaves the group on screen alone. Every failure ends with a
// message through avvisa.
void avvisa(QWidget* w, const QString& testo) {
    msgbox(testo, QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Nessuno, w);
}

// Why nothing usable came back.
QString perche(const RispostaHttp& r) {
    // Asked only when r.ricevuta is false. The two specific causes are tested first, and whatever
    // is left is put down to the connection.
    if (r.scaduta) return QStringLiteral("Il server non risponde: lo scaricamento è stato interrotto. Riprovare più tardi.");
    if (r.troppo_grande) return QStringLiteral("Il file scaricato è troppo grande per essere un gruppo di quote: non è stato preso.");
    return QStringLiteral("Impossibile scaricare il file, verificare la connessione ad internet e riprovare.");
}

} // namespace

void form_qorv1::collega_scarico() {
    connect(Command18, &QPushButton::clicked, this, &form_qorv1::Command18_Click);
}

void form_qorv1::Command18_Click() {
    // The disabled button also marks a download under way, so a call that does not come from a
    // click cannot start a second one.
    if (!Command18->isEnabled()) return;
    nascondi_editor();
    const QString sito = QStringLiteral("indirizzi/download");
    // The text returned says what is missing; an empty one lets the download go on.
    if (const QString manca = indirizzo_mancante(sito); !manca.isEmpty()) {
        avvisa(this, vm::lingua::traduci(manca));
        return;
    }
    if (!domanda(vm::lingua::traduci(QStringLiteral("Aggiornamento Dati ogni Martedì")) + "\n" +
                     vm::lingua::traduci(QStringLiteral("Continuare?")),
                 TitoloMessaggio::Nessuno, this))
        return;
    Command18->setEnabled(false);
    const RichiestaHttp q{vm::programma::indirizzo(sito, QLatin1String(cq::pagina_settimanale)),
                          cq::massimo_settimanale, timeout_scaricamento(), {}, {}, durata_massima_scaricamento()};
    // The window may be destroyed before the answer comes. The QPointer then turns null and the
    // callback leaves without touching it.
    QPointer<form_qorv1> self(this);
    scarica(q, [self](const RispostaHttp& r) {
        if (!self) return;
        // Given back before the outcome is looked at, so that a failure can be tried again.
        self->Command18->setEnabled(true);
        if (!r.ricevuta) {
            QString testo = vm::lingua::traduci(perche(r));
            // A code of 404 adds the line "Risposta del server: 404"; 0 and 200 add nothing to the
            // reason already given.
            if (r.codice != 0 && r.codice != 200)
                testo += "\n" + vm::lingua::traduci(QStringLiteral("Risposta del server:")) + " " + QString::number(r.codice);
            avvisa(self, testo);
            return;
        }
        self->ricevi_settimanale(r.corpo);
    });
}

void form_qorv1::ricevi_settimanale(const QByteArray& corpo) {
    // The answer comes while the user goes on working: over an open panel, another window or the
    // calculation view the group is not replaced under their feet.
    if (!isVisible() || Frame_book->isVisible() || Frame_ins->isVisible() || Frame_campionati->isVisible() ||
        MSFlexGrid3->isVisible() || operazioni_ > 0) {
        avvisa(this, vm::lingua::traduci(QStringLiteral(
                         "Il gruppo scaricato non è stato aperto perché la finestra è occupata: chiudere il pannello aperto e riprovare.")));
        return;
    }
    // Read once, so the stored group and the name put in Tag belong to the same day even if
    // midnight passes in between.
    const QDate oggi = QDate::currentDate();
    const auto sistemi = std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_sistemi).toStdString());
    cq::GruppoQuote g;
    // Two different failures: false means the group could not be stored, DamagedFile that the body
    // is not a readable group. Both return before the grids are touched.
    try {
        if (!cq::salva_settimanale(corpo, sistemi, oggi, g)) {
            avvisa(this, vm::lingua::traduci(QStringLiteral(
                             "Impossibile salvare il gruppo scaricato nella cartella sistemi: nulla è stato cambiato.")));
            return;
        }
    } catch (const vm::seq::DamagedFile& e) {
        avvisa(this, vm::lingua::traduci(QStringLiteral("Il file scaricato non è un gruppo di quote valido: nulla è stato cambiato.")) +
                         "\n" + QString::fromUtf8(e.what()));
        return;
    }
    // the week's group is seen with all its bookmakers
    for (int b = 0; b < cq::numero_bookmaker; ++b) g.bookmaker[b].visibile = 1;
    mostra_gruppo(g);
    Tag = cq::nome_settimanale(oggi);
    cmdconferma1_Click();
}

} // namespace vm::ui::compagno
