/*
 * Lets the user set one whole percentage for each bookmaker position and keeps the results in the
 * shared calculation state. The constructor builds a label and a list for each position; carica
 * then fills them from the stored percentages and must run before the dialog is shown, since
 * without it the lists stand at 0 and the Ricalcola button would store zeros. The two buttons
 * report back through memoria_calcolo().ricalcola as well as through the dialog result.
 */
#include "ui/companion/Form_Quote_Qorv.h"

#include "core/companion/bookmaker.h"
#include "core/companion/calcolo.h"
#include "core/companion/sviluppo_partite.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(Form_Quote_Qorv);

namespace cq = vm::compagno;

Form_Quote_Qorv::Form_Quote_Qorv(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Quote_Qorv");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(fmt::twips(4995 - 90), fmt::twips(6435 - 400));
    Frame1 = crea_riquadro(this, "Frame1", 240, 240, 4455, 5700);
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: rgb(158, 193, 247); border: 2px solid rgb(0, 0, 192); }"));
    Frame1->setFont(carattere(QStringLiteral("Arial"), 9.75, true));
    Label1 = crea_etichetta(Frame1, "Label1", QStringLiteral("Bookmakers disponibili"), 75, 30, 2500, 255);
    Label2 = crea_etichetta(Frame1, "Label2", QStringLiteral("Incremento %"), 2640, 240, 1700, 255, Qt::AlignCenter);
    Label2->setFont(carattere(QStringLiteral("Arial"), 8.25, true));
    // Each row sits 480 twips below the one before: row 0 at 480, row 3 at 1920. The label and
    // list arrays hold ten entries, so numero_bookmaker must not exceed ten.
    for (int i = 0; i < cq::numero_bookmaker; ++i) {
        const QString n = QString::number(i);
        lblQorv[std::size_t(i)] = crea_etichetta(Frame1, "lblQorv_" + n, QString(), 120, 480 + 480 * i, 2535, 345);
        lblQorv[std::size_t(i)]->setFrameShape(QFrame::Box);
        lblQorv[std::size_t(i)]->setFont(carattere(QStringLiteral("MS Sans Serif"), 9.75, true));
        auto* c = crea_controllo<QComboBox>(Frame1, "cmbQuoteQorv_" + n, 3120, 480 + 480 * i, 855, 360);
        // Item p is added at index p, so the list index is itself the percentage. carica and
        // Command1_Click rely on this and never parse the text; another first value or step would
        // break both.
        for (int p = 0; p <= 100; ++p) c->addItem(QString::number(p));
        cmbQuoteQorv[std::size_t(i)] = c;
    }
    Command1 = crea_pulsante(Frame1, "Command1", QStringLiteral("Ricalcola"), 240, 5160, 1335, 375);
    Command2 = crea_pulsante(Frame1, "Command2", QStringLiteral("Chiudi"), 2880, 5160, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Form_Quote_Qorv::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form_Quote_Qorv::Command2_Click);
    traduci_finestra(this);
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Modifica Quote Bookmakers")));
}

void Form_Quote_Qorv::carica(const QString& cartella, const std::array<bool, 10>& coinvolti) {
    const cq::CaricamentoElenco e = cq::carica_elenco(cartella);
    const auto& fisse = cq::stato_calcolo().perc_fissa_bookmaker;
    for (int j = 0; j < cq::numero_bookmaker; ++j) {
        const auto k = std::size_t(j);
        // a name is data, not an interface text: shown as it stands
        lblQorv[k]->setText(cq::nome_mostrato(e.elenco, j));
        // An index outside the list would leave the box with no choice, or with none that means a
        // percentage, so the stored value is clamped first: 130 shows as 100, -5 as 0.
        cmbQuoteQorv[k]->setCurrentIndex(std::clamp(fisse[k], 0, 100));
        cmbQuoteQorv[k]->setEnabled(coinvolti[k]);
        lblQorv[k]->setStyleSheet(coinvolti[k] ? QStringLiteral("color: black; background: transparent;")
                                               : QStringLiteral("color: rgb(128, 128, 128); background: transparent;"));
    }
}

void Form_Quote_Qorv::Command1_Click() {
    auto& fisse = cq::stato_calcolo().perc_fissa_bookmaker;
    // Disabled boxes are stored too. They still hold what carica put in them, so a percentage from
    // 0 to 100 comes back unchanged.
    for (int i = 0; i < cq::numero_bookmaker; ++i) fisse[std::size_t(i)] = cmbQuoteQorv[std::size_t(i)]->currentIndex();
    // Set before accept(), so that code waiting for the dialog to end already finds the request.
    cq::memoria_calcolo().ricalcola = true;
    accept();
}

void Form_Quote_Qorv::Command2_Click() {
    cq::memoria_calcolo().ricalcola = false;
    reject();
}

} // namespace vm::ui::compagno
