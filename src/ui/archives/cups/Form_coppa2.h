#pragma once
// The new-competition dialog "Creazione Archivi" of the cups: the competitions offered or a typed
// name under "Altro", the cup archives already saved (list2.dat); Conferma creates the archive and
// opens the cup archive window anew, Annulla shows it again as it was.
#include "ui/archives/dialogo_creazione.h"

namespace vm::ui::coppa {

class Form_coppa2 : public archivi::DialogoCreazione {
    Q_OBJECT
public:
    Form_coppa2();

    void Command1_Click() override;

protected:
    QStringList competizioni() const override;
    int voce_altro() const override;
    QStringList stagioni(const QDate& oggi, int& proposta) const override;
    vm::archivi::EsitoListe aggiorna_lista() const override;
    QList<QStringList> archivi_salvati(QString& danno) const override;
    QString crea(const QString& serie, const QString& stagione) override;
    IdFinestra finestra_archivio() const override;
    void apri_finestra_archivio() override;
};

} // namespace vm::ui::coppa
