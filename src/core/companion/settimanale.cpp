/*
 * Checks a weekly odds group and stores it under a name made from the day.
 */
#include "core/companion/settimanale.h"

#include "core/files/file_sicuri.h"

#include <QFile>

namespace vm::compagno {

QString nome_settimanale(const QDate& giorno) { return QStringLiteral("VM") + giorno.toString(QStringLiteral("dd-MM-yy")); }

bool salva_settimanale(const QByteArray& corpo, const std::filesystem::path& sistemi, const QDate& giorno,
                       GruppoQuote& gruppo) {
    // Parsed first, so a throw leaves disk and gruppo untouched; a failed write leaves gruppo
    // filled.
    gruppo = leggi_gruppo(corpo);
    const QString nome = nome_settimanale(giorno) + QStringLiteral(".qorv");
    return vm::file::scrivi_sicuro(sistemi / QFile::encodeName(nome).toStdString(), corpo);
}

} // namespace vm::compagno
