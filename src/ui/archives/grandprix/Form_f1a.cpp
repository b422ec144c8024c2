#include "ui/archives/grandprix/Form_f1a.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/programma/stato.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/common/procedure.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"

#include <QCloseEvent>
#include <QComboBox>

namespace fs = std::filesystem;

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1a);

namespace {

namespace f = ui::shell::finestre;

fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

} // namespace

Form_f1a::Form_f1a()
    : DialogoCreazione(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                       QStringLiteral("Per creare un nuovo archivio selezionare la stagione e il nome della "
                                      "competizione e cliccare su conferma.")) {
    carica(0);
}

QStringList Form_f1a::competizioni() const { return vm::gp::competizioni_offerte(); }
int Form_f1a::voce_altro() const { return vm::gp::voce_altro; }

QStringList Form_f1a::stagioni(const QDate& oggi, int& proposta) const {
    const auto s = vm::gp::stagioni_offerte(oggi);
    proposta = s.proposta;
    return s.stagioni;
}

vm::archivi::EsitoListe Form_f1a::aggiorna_lista() const { return vm::archivi::aggiorna_lista_gp(); }

QList<QStringList> Form_f1a::archivi_salvati(QString& danno) const {
    const auto lista = vm::archivi::leggi_file_lista(archivi() / "list3.dat", 4);
    danno = lista.danno;
    QList<QStringList> righe;
    for (const QStringList& r : lista.righe) righe << QStringList{r[1], r[2], r[0]};
    return righe;
}

QString Form_f1a::crea(const QString& serie, const QString& stagione) {
    return vm::gp::crea_archivio(archivi(), serie, stagione, vm::gp::voce_moto(Combo2->currentIndex()));
}

IdFinestra Form_f1a::finestra_archivio() const { return f::Form_f1::id; }
void Form_f1a::apri_finestra_archivio() { chiama(f::MDIForm1::mnuformula1_Click); }

void Form_f1a::Command1_Click() { close(); }

void Form_f1a::closeEvent(QCloseEvent* e) {
    // Any close but a creation shows the archive window again as it was.
    if (!creato())
        if (auto* archivio = Registry::instance().find<Form_f1>(f::Form_f1::id)) archivio->riappari();
    e->accept();
}

} // namespace vm::ui::gp
