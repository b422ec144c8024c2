#include "ui/common/dialogo_file_lingua.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace vm::ui {
namespace {

// The dialog's own model seen through this: its sizes and dates written again in the locale, as
// the toolkit writes them in the system's (short dates, sizes with their unit).
class RigheInLingua : public QIdentityProxyModel {
public:
    RigheInLingua(const QLocale& locale, QObject* genitore) : QIdentityProxyModel(genitore), locale_(locale) {}
    void imposta(const QLocale& locale) { locale_ = locale; }

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        const QVariant dato = QIdentityProxyModel::data(indice, ruolo);
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        // a folder's size, and what is not read yet, stay empty
        if (ruolo != Qt::DisplayRole || !file || dato.toString().isEmpty()) return dato;
        const QModelIndex origine = mapToSource(indice);
        switch (indice.column()) {
        case 1: return locale_.formattedDataSize(file->size(origine));
        case 3: return locale_.toString(file->lastModified(origine), QLocale::ShortFormat);
        default: return dato;
        }
    }

private:
    QLocale locale_;
};

} // namespace

void mostra_in_lingua(QFileDialog* dialogo, const QLocale& locale) {
    dialogo->setLocale(locale);
    // a dialog shown again keeps its rows' model and takes the language of the moment
    if (auto* righe = dynamic_cast<RigheInLingua*>(dialogo->proxyModel())) righe->imposta(locale);
    else dialogo->setProxyModel(new RigheInLingua(locale, dialogo));
}

} // namespace vm::ui
