/*
 * Reads the cup list, reads and replaces the chosen matches, and appends to the list of matches
 * taken out. Damage to a list or to the chosen matches is thrown as seq::DamagedFile, while a
 * readable record that cannot be used is set aside by vaglia_scelte with its number and reason.
 * The rows from leggi_list2 are needed first, since the vetting compares file names against them.
 * Both writing paths hold the file's lock while they replace it.
 */
#include "core/analysis/elenco_coppe.h"

#include "core/archives/liste.h"
#include "core/files/blocco_file.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"

#include <QRegularExpression>
#include <algorithm>

namespace vm::analisi {

namespace {

// A value as text: a number written without quotes reads back as its digits.
QString testo(const QVariant& v) {
    if (!v.isValid()) return {};
    // Fifteen significant digits with 'g' leave no trailing zeros: a number read as 12.0 becomes
    // "12".
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

bool esiste(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// The reader's count is a 16-bit integer: a file that says more is damaged.
constexpr long long massimo_partite_scelte = 32767;

} // namespace

QList<RigaCoppa> leggi_list2(const std::filesystem::path& file) {
    // The 4 is the number of values asked of a line; v[0] to v[3] below rely on it.
    const auto letto = archivi::leggi_file_lista(file, 4);
    if (!letto.integro()) throw seq::DamagedFile(letto.danno.toStdString());
    QList<RigaCoppa> righe;
    for (const QStringList& v : letto.righe) righe.append({v[0], v[1], v[2], v[3]});
    return righe;
}

bool nome_coppa_valido(const QString& nome) {
    // Anchored at both ends and case-sensitive: "cl0123.mdb" matches, "x/cl0123.mdb" and
    // "CL0123.mdb" do not.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("cl[0-9]{4}\\.mdb")));
    return re.match(nome).hasMatch();
}

QDate PartitaScelta::giorno() const { return fmt::parseDate(data); }

seq::Writer templist_dat(const QList<PartitaScelta>& partite) {
    seq::Writer w;
    // The count stands alone on the first line; leggi_templist takes it first, then seven values a
    // record in the order written below.
    w.integer(partite.size()).endLine();
    for (const auto& p : partite)
        w.text(p.competizione).text(p.stagione).text(p.file).text(p.numero).text(p.data).text(p.squadra_a)
            .text(p.squadra_b).endLine();
    return w;
}

bool scrivi_templist(const std::filesystem::path& file, const QList<PartitaScelta>& partite,
                     QString* non_scrivibile) {
    if (partite.size() > massimo_partite_scelte) return false;  // its readers could not count them
    const seq::Writer w = templist_dat(partite);
    // Set before the save, so the caller has the refused text even though the save fails. The
    // early return above leaves it untouched.
    if (non_scrivibile) *non_scrivibile = w.unwritable();
    return file::modifica_bloccata(file, [&] { return w.save(file); });
}

TemplistLetto leggi_templist(const std::filesystem::path& file, const QList<RigaCoppa>& list2) {
    TemplistLetto letto;
    if (!esiste(file)) return letto;
    auto in = seq::Reader::fromFile(file, limite_file_coppe);
    const long long k = in.boundedCount(0, massimo_partite_scelte);
    for (long long i = 0; i < k; ++i) {
        PartitaScelta p;
        p.competizione = testo(in.value());
        p.stagione = testo(in.value());
        p.file = testo(in.value());
        p.numero = testo(in.value());
        p.data = testo(in.value());
        p.squadra_a = testo(in.value());
        p.squadra_b = testo(in.value());
        letto.partite << p;
    }
    // Tested before the vetting, so a file cut short is reported as damaged and its missing values
    // never appear as refused records.
    if (in.truncated()) throw seq::DamagedFile(in.truncation().toStdString());
    return vaglia_scelte(letto.partite, list2);
}

TemplistLetto vaglia_scelte(const QList<PartitaScelta>& partite, const QList<RigaCoppa>& list2) {
    TemplistLetto vagliate;
    for (qsizetype i = 0; i < partite.size(); ++i) {
        const PartitaScelta& p = partite[i];
        // The form of the name is tested as well as its presence, so a list2 line with an odd name
        // cannot admit a record.
        const bool elencato = nome_coppa_valido(p.file) &&
                              std::any_of(list2.begin(), list2.end(), [&](const RigaCoppa& r) { return r.file == p.file; });
        // The file is tested before the date: a record failing both is listed once, with its file
        // name. If the second of three has a bad date, partite keeps the first and third, and
        // scartate holds record 2.
        if (!elencato)
            vagliate.scartate << PartitaScartata{int(i + 1), PartitaScartata::archivio_non_in_elenco, p.file};
        else if (!p.giorno().isValid())
            vagliate.scartate << PartitaScartata{int(i + 1), PartitaScartata::data_non_valida, p.data};
        else
            vagliate.partite << p;
    }
    return vagliate;
}

QByteArray riga_cancel(const QString& data, const QString& squadra_a, const QString& squadra_b, bool* completo) {
    seq::Writer w;
    w.text(data).text(squadra_a).text(squadra_b).endLine();
    if (completo) *completo = w.complete();
    return w.bytes();
}

bool aggiungi_cancel(const std::filesystem::path& file, const QString& data, const QString& squadra_a,
                     const QString& squadra_b) {
    // Both programs' choosers append: the read and the replacement go under the file's lock.
    return file::modifica_bloccata(file, [&] {
        // Stays empty when there is no file yet, so the new line becomes its whole content.
        QByteArray contenuto;
        if (esiste(file)) {
            file::FileLetto letto = file::leggi_limitato(file, limite_file_coppe);
            // Giving up here matters: going on with empty contents would replace the file with the
            // new line alone.
            if (!letto.ok()) return false;
            contenuto = std::move(letto.dati);
            // A last line left without its end would swallow the new one.
            if (!contenuto.isEmpty() && !contenuto.endsWith('\n')) contenuto += "\r\n";
        }
        bool completa = false;
        const QByteArray riga = riga_cancel(data, squadra_a, squadra_b, &completa);
        return completa && file::scrivi_sicuro(file, contenuto + riga);
    });
}

} // namespace vm::analisi
