#include "core/archives/liste.h"

#include "core/archives/championship/codici.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

namespace vm::archivi {

namespace {

namespace fs = std::filesystem;

fs::path nel_archivio(const QString& nome) {
    return fs::path(QFile::encodeName(programma::stato().percorso_archivi + nome).toStdString());
}

// Archive files of the folder matching the pattern, in name order (letter case ignored, as the
// folder listing of the archives has always come).
QStringList archivi(const QString& modello) {
    return QDir(programma::stato().percorso_archivi)
        .entryList({modello}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString come_testo(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

struct Desc {
    QString serie, stagione, squadre;
};

// The first row of `desc`, its first three fields by position.
std::optional<Desc> leggi_desc(db::Database& db) {
    const auto righe = db.select(QStringLiteral("SELECT * FROM \"desc\" LIMIT 1"));
    if (righe.isEmpty() || righe.first().size() < 3) return std::nullopt;
    const auto& r = righe.first();
    return Desc{come_testo(r[0]), come_testo(r[1]), come_testo(r[2])};
}

// Match days stored: the rows of `calendario`; 0 when the table cannot be read.
long long giornate(db::Database& db) {
    try {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"calendario\"")).toLongLong();
    } catch (const db::Error&) {
        return 0;
    }
}

struct Archivio {
    QString file;
    Desc desc;
    long long giornate = 0;
};

// Reads every archive matching the pattern, read-only; unreadable ones go to esito.saltati.
QList<Archivio> leggi_archivi(const QString& modello, bool conta_giornate, EsitoListe& esito) {
    QList<Archivio> letti;
    for (const QString& file : archivi(modello)) {
        try {
            auto db = db::Database::open(nel_archivio(file), /*readOnly=*/true);
            auto desc = leggi_desc(db);
            if (!desc) {
                esito.saltati << file;
                continue;
            }
            letti.append({file, *desc, conta_giornate ? giornate(db) : 0});
        } catch (const std::exception&) {
            esito.saltati << file;
        }
    }
    return letti;
}

void scrivi_quattro(seq::Writer& w, const Archivio& a) {
    w.text(a.file).text(a.desc.serie).text(a.desc.stagione).text(a.desc.squadre);
}

void salva(const seq::Writer& w, const QString& nome, EsitoListe& esito) {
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
    seq::Writer w;
    w.integer(1).endLine().text(QStringLiteral("-1")).endLine();
    salva(w, QStringLiteral("hnd.dat"), esito);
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

// The order number as the sort stores it (a byte): the number in the text, 0 when empty or
// not a number.
long long numero_ordine(const QVariant& v) {
    if (v.typeId() == QMetaType::LongLong) return std::clamp(v.toLongLong(), 0LL, 255LL);
    if (v.typeId() == QMetaType::Double) return std::clamp<long long>(qRound64(v.toDouble()), 0, 255);
    bool ok = false;
    const int n = come_testo(v).trimmed().toInt(&ok);
    return ok ? std::clamp(n, 0, 255) : 0;
}

void ordina_file(const Ordinamento& o, EsitoListe& esito) {
    const QString nome = QString::fromLatin1(o.file);
    QList<QVariantList> righe;
    try {
        auto r = seq::Reader::fromFile(nel_archivio(nome));
        while (!r.atEnd()) {
            QVariantList riga;
            for (int i = 0; i < o.valori; ++i) {
                const QVariant v = r.value();
                if (o.quinto_numerico && i == 4) riga << QVariant(numero_ordine(v));
                else riga << QVariant(come_testo(v));
            }
            righe << riga;
        }
    } catch (const std::exception&) {
        esito.errori << nome;  // missing or damaged: left as it is
        return;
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
    salva(w, nome, esito);
}

} // namespace

EsitoListe crea_liste() {
    EsitoListe esito;

    const auto campionati = leggi_archivi(QStringLiteral("ca*.mdb"), true, esito);
    seq::Writer elenco, giorni;
    for (const auto& a : campionati) {
        scrivi_quattro(elenco, a);
        elenco.text(ordine_serie(a.desc.serie)).endLine();
        scrivi_quattro(giorni, a);
        giorni.text(QString::number(a.giornate)).endLine();
    }
    salva(elenco, QStringLiteral("list.dat"), esito);

    scrivi_elenco(leggi_archivi(QStringLiteral("cl*.mdb"), false, esito), QStringLiteral("list2.dat"), esito);
    scrivi_elenco(leggi_archivi(QStringLiteral("f1*.mdb"), false, esito), QStringLiteral("list3.dat"), esito);
    scrivi_handicap_se_manca(esito);
    salva(giorni, QStringLiteral("list_day.dat"), esito);
    return esito;
}

EsitoListe ordina_liste() {
    EsitoListe esito;
    for (const auto& o : ordinamenti) ordina_file(o, esito);
    return esito;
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
