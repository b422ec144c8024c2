/*
 * Turns raw archive values into dates and archive names into file paths; unusable input comes back
 * as an invalid date or an empty path, so callers test the result instead of catching an
 * exception.
 */
#include "core/analysis/valori.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/championship/archivio.h"

#include <QFile>

namespace vm::analisi {

QDate data_campo(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    // Ten characters are exactly yyyy-mm-dd, so "2024-09-15 00:00:00" gives 2024-09-15.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

std::filesystem::path percorso_coppa(const std::filesystem::path& cartella, const QString& nome) {
    if (!nome_coppa_valido(nome)) return {};
    return cartella / QFile::encodeName(nome).toStdString();
}

std::filesystem::path percorso_campionato(const std::filesystem::path& cartella, const QString& nome) {
    if (!campionato::nome_archivio_valido(nome)) return {};
    return cartella / QFile::encodeName(nome).toStdString();
}

} // namespace vm::analisi
