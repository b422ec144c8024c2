#include "core/archives/liste.h"

#include "core/archives/championship/codici.h"
#include "core/betting/esiti.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/files/scritture_in_coda.h"
#include "core/fili/su_fili.h"
#include "core/programma/nella_cartella.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vm::archivi {

namespace {

namespace fs = std::filesystem;

// The last write of lists queued (accoda_liste): the lists' readers and writers wait for it, and
// for no other file of the queue (the companion's bookmakers, say).
struct ListeInCoda {
    std::mutex mutex;
    QFuture<bool> ultima;
};
ListeInCoda& liste_in_coda() {
    static ListeInCoda c;
    return c;
}

fs::path nel_archivio(const QString& nome) {
    return fs::path(QFile::encodeName(programma::nella_cartella(programma::stato().percorso_archivi, nome)).toStdString());
}

// Archive files of the folder matching the pattern, in name order (letter case ignored, as the
// folder listing of the archives has always come).
QStringList archivi(const QString& modello) {
    if (programma::stato().percorso_archivi.isEmpty()) return {};
    return QDir(programma::stato().percorso_archivi)
        .entryList({modello}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString come_testo(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

using Desc = DescrizioneArchivio;

// The first row of `desc`, its first three fields by position.
std::optional<Desc> leggi_desc(db::Database& db) {
    const auto righe = db.select(QStringLiteral("SELECT * FROM \"desc\" LIMIT 1"));
    if (righe.isEmpty() || righe.first().size() < 3) return std::nullopt;
    const auto& r = righe.first();
    return Desc{come_testo(r[0]), come_testo(r[1]), come_testo(r[2])};
}

// Match days stored: the rows of `calendario`; 0 when the table cannot be read. An archive too
// slow to answer is not given 0: Interrotto goes on to leave it out.
long long giornate(db::Database& db) {
    try {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"calendario\"")).toLongLong();
    } catch (const db::Interrotto&) {
        throw;
    } catch (const db::Error&) {
        return 0;
    }
}

struct Archivio {
    QString file;
    Desc desc;
    long long giornate = 0;
};

// One archive read-only; nullopt when it cannot be read or has no description.
std::optional<Archivio> leggi_archivio(const QString& file, bool conta_giornate, std::chrono::milliseconds limite) {
    try {
        auto db = db::Database::open(nel_archivio(file), /*readOnly=*/true);
        db.limitaTempo(limite);
        auto desc = leggi_desc(db);
        if (!desc) return std::nullopt;
        return Archivio{file, *desc, conta_giornate ? giornate(db) : 0};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The archives a reading thread takes at least (opening one costs its schema's parse): a few
// archives are read on the calling thread alone.
constexpr std::size_t archivi_per_filo = 8;

// Reads every archive matching the pattern, read-only, on a few threads at once (each archive its
// own connection, one that never answers holding only its thread; fewer, down to the calling one,
// when the system makes no more); in folder order, unreadable ones to esito.saltati.
QList<Archivio> leggi_archivi(const QString& modello, bool conta_giornate, std::chrono::milliseconds limite,
                              EsitoListe& esito) {
    const QStringList file = archivi(modello);
    std::vector<std::optional<Archivio>> letti(std::size_t(file.size()));
    std::atomic<std::size_t> prossimo{0};
    const auto leggi = [&] {
        for (std::size_t i; (i = prossimo++) < letti.size();) letti[i] = leggi_archivio(file[qsizetype(i)], conta_giornate, limite);
    };
    const std::size_t fili = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), letti.size() / archivi_per_filo), 1, 4);
    vm::fili::su_fili(fili, leggi);
    QList<Archivio> out;
    for (std::size_t i = 0; i < letti.size(); ++i) {
        if (letti[i]) out.append(std::move(*letti[i]));
        else esito.saltati << file[qsizetype(i)];
    }
    return out;
}

void scrivi_quattro(seq::Writer& w, const Archivio& a) {
    w.text(a.file).text(a.desc.serie).text(a.desc.stagione).text(a.desc.squadre);
}

void salva(const seq::Writer& w, const QString& nome, EsitoListe& esito) {
    // after the lists queued before (accoda_liste): an older one never lands over it
    attendi_liste();
    if (!w.save(nel_archivio(nome))) esito.errori << nome;
}

void scrivi_elenco(const QList<Archivio>& archivi, const QString& nome, EsitoListe& esito) {
    seq::Writer w;
    for (const auto& a : archivi) {
        scrivi_quattro(w, a);
        w.endLine();
    }
    salva(w, nome, esito);
}

void scrivi_handicap_se_manca(EsitoListe& esito) {
    const auto file = nel_archivio(QStringLiteral("hnd.dat"));
    std::error_code ec;
    if (fs::exists(file, ec) || ec) return;
    if (!scommessa::scrivi_handicap(file, scommessa::lato_handicap_iniziale,
                                    QString::fromLatin1(scommessa::valore_handicap_iniziale)))
        esito.errori << QStringLiteral("hnd.dat");
}

// ---- sorting ----

// Text order of the list sort: letters compared without case (ASCII case folding), then by
// code point, a prefix before the longer text.
int confronta_testi(const QString& a, const QString& b) {
    const auto ua = a.toUcs4(), ub = b.toUcs4();
    const auto piega = [](char32_t c) { return (c >= U'A' && c <= U'Z') ? c + 32 : c; };
    const qsizetype n = std::min(ua.size(), ub.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t x = piega(ua[i]), y = piega(ub[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return ua.size() == ub.size() ? 0 : (ua.size() < ub.size() ? -1 : 1);
}

int confronta_valori(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        const auto x = a.toLongLong(), y = b.toLongLong();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    return confronta_testi(a.toString(), b.toString());
}

struct Chiave {
    int campo;        // 0-based position in the line
    bool discendente;
};

struct Ordinamento {
    const char* file;
    int valori;                 // values per line
    std::array<Chiave, 2> chiavi;
    bool quinto_numerico;       // list.dat: the fifth value is the order number
};

constexpr std::array<Ordinamento, 3> ordinamenti{{
    {"list.dat", 5, {{{2, true}, {4, false}}}, true},
    {"list2.dat", 4, {{{2, true}, {1, false}}}, false},
    {"list3.dat", 4, {{{1, true}, {0, false}}}, false},
}};

// The grand-prix windows' own order of list3.dat: season descending, then competition.
constexpr Ordinamento ordine_gp{"list3.dat", 4, {{{2, true}, {1, false}}}, false};

void ordina_righe(const Ordinamento& o, const QList<QStringList>& righe_lette, EsitoListe& esito);

void ordina_file(const Ordinamento& o, EsitoListe& esito) {
    const QString nome = QString::fromLatin1(o.file);
    const auto file = nel_archivio(nome);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        esito.errori << nome;  // nothing to sort: the rebuild could not write it
        return;
    }
    const FileLista letto = leggi_file_lista(file, o.valori);
    if (!letto.integro()) {
        esito.errori << nome;  // a cut list sorted and saved would lose its tail for good
        return;
    }
    ordina_righe(o, letto.righe, esito);
}

// The lines of a list file sorted by the file's keys, as they are written.
seq::Writer righe_ordinate(const Ordinamento& o, const QList<QStringList>& righe_lette) {
    QList<QVariantList> righe;
    for (const QStringList& valori : righe_lette) {
        QVariantList riga;
        for (int i = 0; i < o.valori; ++i) {
            if (o.quinto_numerico && i == 4) riga << QVariant(numero_ordine(valori[i]));
            else riga << QVariant(valori[i]);
        }
        righe << riga;
    }
    std::stable_sort(righe.begin(), righe.end(), [&](const QVariantList& a, const QVariantList& b) {
        for (const auto& k : o.chiavi) {
            const int c = confronta_valori(a[k.campo], b[k.campo]);
            if (c != 0) return k.discendente ? c > 0 : c < 0;
        }
        return false;
    });
    seq::Writer w;
    for (const auto& riga : righe) {
        for (const auto& v : riga) {
            if (v.typeId() == QMetaType::LongLong) w.integer(v.toLongLong());
            else w.text(v.toString());
        }
        w.endLine();
    }
    return w;
}

// Sorts the lines of a list file by the file's keys and writes them over it.
void ordina_righe(const Ordinamento& o, const QList<QStringList>& righe_lette, EsitoListe& esito) {
    salva(righe_ordinate(o, righe_lette), QString::fromLatin1(o.file), esito);
}

// A value of a list line as a text: a bare number as written (15 digits), a text as it is.
QString valore_testo(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// One line's values; nullopt (with the reason) unless it holds exactly `valori` whole values.
std::optional<QStringList> valori_riga(const QByteArray& riga, int valori, QString& perche) {
    seq::Reader r(riga + "\r\n");
    QStringList out;
    try {
        for (int i = 0; i < valori; ++i) out << valore_testo(r.value());
    } catch (const seq::DamagedFile&) {
        perche = QStringLiteral("%1 values where %2 are expected").arg(out.size()).arg(valori);
        return std::nullopt;
    }
    if (r.truncated()) {
        perche = QStringLiteral("a text has no closing quote");
        return std::nullopt;
    }
    if (!r.atEnd()) {
        perche = QStringLiteral("more than %1 values").arg(valori);
        return std::nullopt;
    }
    return out;
}

} // namespace

EsitoListe crea_liste(std::chrono::milliseconds limite) {
    EsitoListe esito;

    const auto campionati = leggi_archivi(QStringLiteral("ca*.mdb"), true, limite, esito);
    seq::Writer elenco, giorni;
    for (const auto& a : campionati) {
        scrivi_quattro(elenco, a);
        elenco.text(ordine_serie(a.desc.serie)).endLine();
        scrivi_quattro(giorni, a);
        giorni.text(QString::number(a.giornate)).endLine();
    }
    salva(elenco, QStringLiteral("list.dat"), esito);

    scrivi_elenco(leggi_archivi(QStringLiteral("cl*.mdb"), false, limite, esito), QStringLiteral("list2.dat"), esito);
    scrivi_elenco(leggi_archivi(QStringLiteral("f1*.mdb"), false, limite, esito), QStringLiteral("list3.dat"), esito);
    scrivi_handicap_se_manca(esito);
    salva(giorni, QStringLiteral("list_day.dat"), esito);
    return esito;
}

EsitoListe ordina_liste() {
    EsitoListe esito;
    for (const auto& o : ordinamenti) ordina_file(o, esito);
    return esito;
}

namespace {

// A list whose bytes differ from its file's (a missing or unreadable file included) is to be
// written; one with a text the format cannot carry is not written at all (its file stays).
void se_cambiata(const QString& nome, const seq::Writer& w, ListeNuove& nuove) {
    if (!w.complete()) {
        nuove.esito.errori << nome;
        return;
    }
    const file::FileLetto attuale = file::leggi_limitato(nel_archivio(nome), massimo_file_lista);
    if (attuale.ok() && attuale.dati == w.bytes()) return;
    nuove.da_scrivere.append({nome, w.bytes()});
}

// A list built in memory, sorted by its file's keys and compared with its file: the lines are
// taken as its file would carry them (a text the format changes, changed), so that the bytes are
// those of the list written and then sorted in place.
void ordinata_se_cambiata(const Ordinamento& o, const seq::Writer& w, ListeNuove& nuove) {
    const QString nome = QString::fromLatin1(o.file);
    if (!w.complete()) {
        nuove.esito.errori << nome;
        return;
    }
    const FileLista righe = leggi_righe_lista(w.bytes(), nome, o.valori);
    if (!righe.integro()) {
        nuove.esito.errori << nome;
        return;
    }
    se_cambiata(nome, righe_ordinate(o, righe.righe), nuove);
}

} // namespace

ListeNuove prepara_liste(std::chrono::milliseconds limite) {
    // the files as the lists queued before leave them
    attendi_liste();
    ListeNuove nuove;
    const auto campionati = leggi_archivi(QStringLiteral("ca*.mdb"), true, limite, nuove.esito);
    seq::Writer elenco, giorni;
    for (const auto& a : campionati) {
        scrivi_quattro(elenco, a);
        elenco.text(ordine_serie(a.desc.serie)).endLine();
        scrivi_quattro(giorni, a);
        giorni.text(QString::number(a.giornate)).endLine();
    }
    ordinata_se_cambiata(ordinamenti[0], elenco, nuove);
    for (const auto& [modello, o] : {std::pair{"cl*.mdb", &ordinamenti[1]}, std::pair{"f1*.mdb", &ordinamenti[2]}}) {
        seq::Writer w;
        for (const auto& a : leggi_archivi(QString::fromLatin1(modello), false, limite, nuove.esito)) {
            scrivi_quattro(w, a);
            w.endLine();
        }
        ordinata_se_cambiata(*o, w, nuove);
    }
    scrivi_handicap_se_manca(nuove.esito);
    se_cambiata(QStringLiteral("list_day.dat"), giorni, nuove);
    return nuove;
}

namespace {

// A list with its file, fixed in the archives folder of the moment.
struct ListaNelFile {
    fs::path file;
    ListeNuove::File lista;
};

QList<ListaNelFile> nei_file(QList<ListeNuove::File> liste) {
    QList<ListaNelFile> out;
    for (auto& l : liste) out.append({nel_archivio(l.nome), std::move(l)});
    return out;
}

QStringList scrivi_nei_file(const QList<ListaNelFile>& liste) {
    QStringList non_scritte;
    for (const auto& l : liste)
        if (!file::scrivi_sicuro(l.file, l.lista.dati)) non_scritte << l.lista.nome;
    return non_scritte;
}

} // namespace

QStringList scrivi_liste(const QList<ListeNuove::File>& liste) { return scrivi_nei_file(nei_file(liste)); }

QFuture<QStringList> accoda_liste(QList<ListeNuove::File> liste) {
    if (liste.isEmpty()) return QtFuture::makeReadyFuture(QStringList());
    auto non_scritte = std::make_shared<QStringList>();
    auto& coda = liste_in_coda();
    const std::lock_guard blocco(coda.mutex);
    // Their files fixed now: the folder the lists were made for, whatever the program's state
    // says by the time the queue runs them.
    coda.ultima = file::accoda_scrittura([liste = nei_file(std::move(liste)), non_scritte] {
        *non_scritte = scrivi_nei_file(liste);
        return non_scritte->isEmpty();
    });
    return coda.ultima.then([non_scritte](bool) { return *non_scritte; });
}

void attendi_liste() {
    QFuture<bool> ultima;
    {
        const std::lock_guard blocco(liste_in_coda().mutex);
        ultima = liste_in_coda().ultima;
    }
    file::attendi_scrittura(ultima);
}

namespace {

// One list file rebuilt from its archives and sorted in memory, written once.
EsitoListe aggiorna_lista(const QString& schema, const Ordinamento& o, std::chrono::milliseconds limite) {
    EsitoListe esito;
    QList<QStringList> righe;
    for (const auto& a : leggi_archivi(schema, false, limite, esito))
        righe << QStringList{a.file, a.desc.serie, a.desc.stagione, a.desc.squadre};
    ordina_righe(o, righe, esito);
    return esito;
}

} // namespace

QList<QStringList> in_ordine_gp(QList<QStringList> righe) {
    std::stable_sort(righe.begin(), righe.end(), [](const QStringList& a, const QStringList& b) {
        if (const int c = confronta_testi(a.value(2), b.value(2))) return c > 0;
        if (const int c = confronta_testi(a.value(1), b.value(1))) return c < 0;
        return confronta_testi(a.value(0), b.value(0)) < 0;
    });
    return righe;
}

EsitoListe aggiorna_lista_coppe(std::chrono::milliseconds limite) {
    return aggiorna_lista(QStringLiteral("cl*.mdb"), ordinamenti[1], limite);
}

EsitoListe aggiorna_lista_gp(std::chrono::milliseconds limite) {
    return aggiorna_lista(QStringLiteral("f1*.mdb"), ordine_gp, limite);
}

long long numero_ordine(const QString& testo) {
    bool ok = false;
    const double n = testo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n)) return 0;
    // Kept within the byte before rounding: a number such as 1E+62 has no 64-bit rounding.
    return qRound64(std::clamp(n, 0.0, 255.0));
}

FileLista leggi_file_lista(const fs::path& file, int valori) {
    // a list still queued (accoda_liste) is read once it is on the disk
    attendi_liste();
    FileLista out;
    const QString nome = QString::fromStdString(file.filename().string());
    file::FileLetto letto = file::leggi_limitato(file, massimo_file_lista);
    if (letto.esito == file::EsitoLettura::assente) return out;
    const bool troppo = letto.esito == file::EsitoLettura::troppo_grande;
    if (!letto.ok() && !troppo) {
        out.danno = nome + QStringLiteral(": ") + file::perche_non_letto(letto, massimo_file_lista);
        return out;
    }
    out = leggi_righe_lista(std::move(letto.dati), nome, valori);
    if (troppo) out.danno = nome + QStringLiteral(": longer than %1 bytes").arg(massimo_file_lista);
    return out;
}

FileLista leggi_righe_lista(QByteArray dati, const QString& nome, int valori) {
    FileLista out;
    QString taglio;
    // The reader knows how a file is cut (a Ctrl+Z with more after it, a last line without end).
    if (const seq::Reader tutto(dati); tutto.truncated())
        taglio = tutto.truncation().section(QStringLiteral(": "), 1, -1);
    if (const qsizetype eof = dati.indexOf('\x1A'); eof >= 0) dati.truncate(eof);

    qsizetype inizio = 0;
    int numero = 0;
    while (inizio < dati.size()) {
        qsizetype fine = dati.indexOf('\n', inizio);
        ++numero;
        if (fine < 0) {
            if (!taglio.isEmpty()) break;  // the cut line, already named
            fine = dati.size();            // a last line ended by a lone CR is whole
        }
        QByteArray riga = dati.mid(inizio, fine - inizio);
        inizio = fine + 1;
        if (riga.endsWith('\r')) riga.chop(1);
        if (riga.trimmed().isEmpty()) continue;
        QString perche;
        auto letti = valori_riga(riga, valori, perche);
        if (!letti) {
            out.danno = QStringLiteral("%1: line %2: %3").arg(nome).arg(numero).arg(perche);
            return out;
        }
        out.righe << *letti;
    }
    if (!taglio.isEmpty()) out.danno = nome + QStringLiteral(": ") + taglio;
    return out;
}

std::optional<DescrizioneArchivio> leggi_descrizione(const fs::path& archivio, std::chrono::milliseconds limite) {
    try {
        auto db = db::Database::open(archivio, /*readOnly=*/true);
        db.limitaTempo(limite);
        return leggi_desc(db);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

short OttieniIDCamp(const QString& codice) {
    // The chooser's numbering: the code table's order with "CZE" after "SWI".
    static const std::array<const char*, campionato::numero_codici_campionato> posizioni{
        "A",   "B",   "C-A", "C-B", "C-C", "JJL", "CHN", "FR1", "FR2", "GE1", "GE2", "UK1",
        "UK2", "UK3", "UK4", "SP1", "SP2", "PO1", "BE1", "NO1", "NO2", "SW1", "SW2", "GR1",
        "TU1", "TU2", "HO1", "HO2", "AU1", "AU2", "DEN", "FIN", "ROM", "RUS", "SWI", "CZE",
        "CRO", "CIP", "POL", "SCO", "ARG", "BRA", "MES", "IRL", "GAL"};
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        if (codice == QLatin1String(posizioni[i])) return short(i);
    return 0;
}

QString ordine_serie(const QString& codice) {
    const int p = campionato::posizione_codice(codice);
    return p < 0 ? QString() : QString::number(p + 1);
}

} // namespace vm::archivi
