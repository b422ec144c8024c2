// Writes an archive update package from archives, and signs it:
//   crea_aggiornamento --cartella <archives folder> --data dd/mm/yyyy [--messaggio <file>]
//                      [--chiave <private key .pem>] --uscita <velm100.zlb> archive.mdb...
//   crea_aggiornamento --nuova-chiave <private key .pem>
// The package goes to --uscita and, with a key, its detached signature to the same name followed by
// ".sig"; both are published side by side under /download/ on the maker's server. --nuova-chiave
// makes an Ed25519 key pair: the private key is written (owner-only) to the file and the public key
// printed, as the value of the setting aggiornamento/chiave of velmar.ini.
#include "core/files/file_sicuri.h"
#include "core/update/aggiornamento.h"
#include "core/update/firma.h"
#include "core/update/pacchetto.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
namespace agg = vm::aggiornamento;

namespace {

QByteArray leggi(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.toStdString());
    return f.readAll();
}

void scrivi(const QString& file, const QByteArray& dati) {
    if (!vm::file::scrivi_sicuro(fs::path(file.toStdString()), dati)) throw std::runtime_error("cannot write " + file.toStdString());
}

int uso() {
    std::fprintf(stderr,
                 "uso: crea_aggiornamento --cartella <cartella archivi> --data gg/mm/aaaa [--messaggio <file>]\n"
                 "                        [--chiave <chiave privata .pem>] --uscita <velm100.zlb> archivio.mdb...\n"
                 "     crea_aggiornamento --nuova-chiave <chiave privata .pem>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString cartella, data, messaggio, chiave, uscita, nuova;
    QStringList archivi;
    for (int i = 0; i < args.size(); ++i) {
        auto valore = [&](QString& v) { if (i + 1 < args.size()) v = args[++i]; };
        if (args[i] == "--cartella") valore(cartella);
        else if (args[i] == "--data") valore(data);
        else if (args[i] == "--messaggio") valore(messaggio);
        else if (args[i] == "--chiave") valore(chiave);
        else if (args[i] == "--uscita") valore(uscita);
        else if (args[i] == "--nuova-chiave") valore(nuova);
        else archivi << args[i];
    }
    try {
        if (!nuova.isEmpty()) {
            const auto coppia = agg::nuova_coppia_chiavi();
            scrivi(nuova, coppia.privata_pem);
            QFile::setPermissions(nuova, QFile::ReadOwner | QFile::WriteOwner);
            std::printf("%s\n", qPrintable(coppia.pubblica));
            return 0;
        }
        if (cartella.isEmpty() || uscita.isEmpty() || !agg::leggi_data(data).isValid()) return uso();
        agg::DatiAggiornamento d;
        d.intestazione = QStringLiteral("Velmora Zentar - aggiornamento archivi");
        if (!messaggio.isEmpty()) d.messaggio = QString::fromUtf8(leggi(messaggio)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed().replace(u'\n', QStringLiteral("\r\n"));
        d.data = data;
        for (const QString& a : archivi) d.blocchi << agg::blocco_da_archivio(fs::path(cartella.toStdString()), a);
        d.archivi = static_cast<int>(d.blocchi.size());
        const QByteArray testo = agg::scrivi_dati(d);
        agg::leggi_dati(testo);  // what the program will accept
        const QByteArray pacchetto = agg::scrivi_pacchetto(testo);
        scrivi(uscita, pacchetto);
        if (!chiave.isEmpty()) scrivi(uscita + QStringLiteral(".sig"), agg::firma(pacchetto, leggi(chiave)));
        std::printf("%s: %d archives, %lld bytes\n", qPrintable(uscita), d.archivi, static_cast<long long>(pacchetto.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crea_aggiornamento: %s\n", e.what());
        return 1;
    }
    return 0;
}
