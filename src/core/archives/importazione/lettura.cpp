#include "core/archives/importazione/lettura.h"

#include "core/archives/championship/codici.h"
#include "core/archives/cups/importa.h"
#include "core/archives/grandprix/importa.h"
#include "core/translation/traduci.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::errore_riga_csv;
using campionato::ErroreArchivio;

namespace {

// The line (from 1) of the byte `posizione` of `testo`.
int riga_di(const QByteArray& testo, qsizetype posizione) {
    const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo.size());
    return int(std::count(testo.cbegin(), testo.cbegin() + fine, '\n')) + 1;
}

// Lines counted as the reading goes forward: each call counts only the bytes since the last one,
// so a whole file costs one pass.
class ContaRighe {
public:
    explicit ContaRighe(const QByteArray& testo) : testo_(testo) {}
    int riga(qsizetype posizione) {
        const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo_.size());
        if (fine < fatto_) {
            fatto_ = 0;
            riga_ = 1;
        }
        riga_ += int(std::count(testo_.cbegin() + fatto_, testo_.cbegin() + fine, '\n'));
        fatto_ = fine;
        return riga_;
    }
private:
    const QByteArray& testo_;
    qsizetype fatto_ = 0;
    int riga_ = 1;
};

// A control character (NUL, ESC, Ctrl+Z...) is never part of a name: a fault of its line.
void senza_controlli(int riga, const QString& nome) {
    for (const QChar c : nome)
        if (c.category() == QChar::Other_Control)
            throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("carattere di controllo nel nome (U+%1)"))
                                            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QChar('0'))));
}

// A name as the archives will hold it; a name they cannot hold is a fault of its line.
void nome_scrivibile(int riga, const QString& nome) {
    senza_controlli(riga, nome);
    try {
        campionato::nome_archiviabile(nome);
    } catch (const ErroreArchivio& e) {
        throw errore_riga_csv(riga, e.dettaglio());
    }
}

// A half-time score above the final one cannot be; either may be unknown (empty).
void punteggio_possibile(int riga, const QString& pt, const QString& ft) {
    if (!pt.isEmpty() && !ft.isEmpty() && pt.toInt() > ft.toInt())
        throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
}

// A score is both sides or none: half of one cannot be stored.
void punteggio_intero(int riga, const QString& casa, const QString& fuori) {
    if (casa.isEmpty() != fuori.isEmpty()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
}

void controlla_partita(int riga, const QString& casa, const QString& fuori, const QString (&gol)[4]) {
    if (casa.compare(fuori, Qt::CaseInsensitive) == 0)
        throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("una squadra contro sé stessa")));
    nome_scrivibile(riga, casa);
    nome_scrivibile(riga, fuori);
    punteggio_intero(riga, gol[0], gol[1]);
    punteggio_intero(riga, gol[2], gol[3]);
    punteggio_possibile(riga, gol[0], gol[2]);
    punteggio_possibile(riga, gol[1], gol[3]);
}

void controlla_campionato(const QList<campionato::PartitaCsv>& partite) {
    for (const auto& p : partite)
        controlla_partita(p.riga, p.casa, p.fuori, {p.pt_casa, p.pt_fuori, p.ft_casa, p.ft_fuori});
}

// ---- football.json ----

// A team is a text, or in older files an object with its name.
QString squadra_json(const QJsonValue& v) {
    return (v.isObject() ? v.toObject().value(QLatin1String("name")) : v).toString().simplified();
}

// A goal count: a whole number 0..99; an absent value is unknown (empty).
QString gol_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d > 99 || d != int(d)) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
    return QString::number(int(d));
}

// The pair of an array [home, away]; empty texts when absent.
std::pair<QString, QString> coppia_json(int riga, const QJsonValue& v) {
    if (v.isUndefined() || v.isNull()) return {};
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
    return {gol_json(riga, a[0]), gol_json(riga, a[1])};
}

// The match-day number of a round's name ("Matchday 12", "12. Round", "Round 12"); 0 for a round
// without a number (a play-off), which stays out of the match days.
int giornata_json(int riga, const QString& turno) {
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    const auto m = numero.match(turno);
    if (!m.hasMatch()) return 0;
    const int g = m.captured().toInt();
    if (g < 1 || g > 99) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("giornata non valida")));
    return g;
}

struct PartitaJson {
    QJsonObject partita;
    QString turno;
};

FileRisultati leggi_json(const QString& nome, const QByteArray& testo) {
    QJsonParseError errore;
    const QJsonDocument doc = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError)
        throw errore_riga_csv(riga_di(testo, errore.offset), errore.errorString());
    if (!doc.isObject()) throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    const QJsonObject radice = doc.object();

    QList<PartitaJson> elenco;
    if (radice.value(QLatin1String("matches")).isArray()) {
        for (const auto& m : radice.value(QLatin1String("matches")).toArray())
            elenco.append({m.toObject(), m.toObject().value(QLatin1String("round")).toString()});
    } else if (radice.value(QLatin1String("rounds")).isArray()) {
        for (const auto& r : radice.value(QLatin1String("rounds")).toArray())
            for (const auto& m : r.toObject().value(QLatin1String("matches")).toArray())
                elenco.append({m.toObject(), r.toObject().value(QLatin1String("name")).toString()});
    } else {
        throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    }

    FileRisultati f;
    f.formato = QStringLiteral("football.json");
    static const QRegularExpression lega(QStringLiteral("([a-z]{2,3}\\.[0-9])\\.json$"));
    if (const auto m = lega.match(nome.toLower()); m.hasMatch()) f.serie = serie_da_lega(m.captured(1));
    static const QRegularExpression anni(QStringLiteral("\\d{4}[/-]\\d{2,4}"));
    if (const auto m = anni.match(radice.value(QLatin1String("name")).toString()); m.hasMatch())
        f.stagione = stagione_normalizzata(m.captured());

    // Each match object holds one "team1" key: its k-th occurrence is the k-th match's line.
    qsizetype cerca = 0;
    ContaRighe righe(testo);
    for (const auto& [o, turno] : elenco) {
        const qsizetype dove = cerca >= 0 ? testo.indexOf("\"team1\"", cerca) : -1;
        cerca = dove >= 0 ? dove + 1 : -1;
        const int riga = dove >= 0 ? righe.riga(dove) : 0;
        campionato::PartitaCsv p;
        p.riga = riga;
        p.data = QDate::fromString(o.value(QLatin1String("date")).toString().left(10), Qt::ISODate);
        if (!p.data.isValid()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("data non valida")));
        p.giornata = giornata_json(riga, turno);
        p.casa = squadra_json(o.value(QLatin1String("team1")));
        p.fuori = squadra_json(o.value(QLatin1String("team2")));
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("squadra mancante")));
        const QJsonObject punteggio = o.value(QLatin1String("score")).toObject();
        if (!punteggio.isEmpty()) {
            std::tie(p.ft_casa, p.ft_fuori) = coppia_json(riga, punteggio.value(QLatin1String("ft")));
            std::tie(p.pt_casa, p.pt_fuori) = coppia_json(riga, punteggio.value(QLatin1String("ht")));
        } else {
            p.ft_casa = gol_json(riga, o.value(QLatin1String("score1")));
            p.ft_fuori = gol_json(riga, o.value(QLatin1String("score2")));
            p.pt_casa = gol_json(riga, o.value(QLatin1String("score1i")));
            p.pt_fuori = gol_json(riga, o.value(QLatin1String("score2i")));
        }
        f.partite.append(p);
    }
    if (f.partite.isEmpty()) throw errore_riga_csv(riga_di(testo, testo.size()), lingua::traduci(QStringLiteral("nessuna partita")));
    controlla_campionato(f.partite);
    return f;
}

// ---- the project's CSV layouts ----

FileRisultati leggi_csv(const QString& nome, const QByteArray& testo) {
    FileRisultati f;
    f.formato = QStringLiteral("CSV");
    // The layout is told by the header's opening names; each reader checks the whole header.
    const QString inizio = QString::fromUtf8(testo.left(64)).trimmed();
    if (inizio.startsWith(QLatin1String("date,matchday,"))) {
        f.genere = GenereRisultati::campionato;
        f.partite = campionato::leggi_csv(testo);
        controlla_campionato(f.partite);
        try {
            const auto s = campionato::stagione_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
            // A name without series and season: they are given in the preview or on the command line.
        }
    } else if (inizio.startsWith(QLatin1String("date,stage,"))) {
        f.genere = GenereRisultati::coppa;
        f.partite_coppa = coppa::leggi_csv_coppa(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.partite_coppa.size(); ++i) {
            const auto& t = f.partite_coppa[i].testo;
            controlla_partita(f.numeri_riga[i], t[2], t[3], {t[4], t[5], t[6], t[7]});
            punteggio_intero(f.numeri_riga[i], t[8], t[9]);    // extra time
            punteggio_intero(f.numeri_riga[i], t[10], t[11]);  // penalties
            for (const int k : {12, 13}) senza_controlli(f.numeri_riga[i], t[k]);  // phase and group
        }
        try {
            const auto s = coppa::stagione_coppa_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else if (inizio.startsWith(QLatin1String("round,"))) {
        f.genere = GenereRisultati::gran_premio;
        f.righe_gp = gp::leggi_csv_gp(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.righe_gp.size(); ++i)
            for (const QString& n : {f.righe_gp[i].circuito, f.righe_gp[i].pilota, f.righe_gp[i].team}) {
                if (n.isEmpty()) throw errore_riga_csv(f.numeri_riga[i], lingua::traduci(QStringLiteral("valore mancante")));
                nome_scrivibile(f.numeri_riga[i], n);
            }
        try {
            const auto s = gp::stagione_gp_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else {
        throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    }
    return f;
}

} // namespace

QString serie_da_lega(const QString& lega) {
    static const QHash<QString, QString> tabella{
        {"it.1", "A"},   {"it.2", "B"},   {"en.1", "UK1"}, {"en.2", "UK2"}, {"en.3", "UK3"}, {"en.4", "UK4"},
        {"es.1", "SP1"}, {"es.2", "SP2"}, {"de.1", "GE1"}, {"de.2", "GE2"}, {"fr.1", "FR1"}, {"fr.2", "FR2"},
        {"nl.1", "HO1"}, {"nl.2", "HO2"}, {"pt.1", "PO1"}, {"be.1", "BE1"}, {"no.1", "NO1"}, {"no.2", "NO2"},
        {"se.1", "SW1"}, {"se.2", "SW2"}, {"gr.1", "GR1"}, {"tr.1", "TU1"}, {"tr.2", "TU2"}, {"at.1", "AU1"},
        {"at.2", "AU2"}, {"jp.1", "JJL"}, {"cn.1", "CHN"}, {"cz.1", "CZE"}, {"dk.1", "DEN"}, {"fi.1", "FIN"},
        {"ro.1", "ROM"}, {"ru.1", "RUS"}, {"ch.1", "SWI"}, {"hr.1", "CRO"}, {"cy.1", "CIP"}, {"pl.1", "POL"},
        {"sco.1", "SCO"}, {"ar.1", "ARG"}, {"br.1", "BRA"}, {"mx.1", "MES"}, {"ie.1", "IRL"}, {"wal.1", "GAL"},
    };
    return tabella.value(lega.toLower());
}

QString stagione_normalizzata(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})[/-](\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return {};
    const int primo = m.captured(1).toInt();
    const int secondo = m.captured(2).size() == 2 ? (primo / 100) * 100 + m.captured(2).toInt() : m.captured(2).toInt();
    // "1999/00": the century turns.
    const int atteso = primo + 1;
    if (secondo != atteso && !(m.captured(2).size() == 2 && secondo + 100 == atteso)) return {};
    return QStringLiteral("%1/%2").arg(primo).arg(atteso);
}

FileRisultati leggi_risultati(const QString& nome, const QByteArray& testo_letto) {
    try {
        // A byte-order mark opens some UTF-8 files: it is no part of the text.
        const QByteArray testo = testo_letto.startsWith("\xEF\xBB\xBF") ? testo_letto.mid(3) : testo_letto;
        const bool json = testo.trimmed().startsWith('{');
        FileRisultati f = json ? leggi_json(nome, testo) : leggi_csv(nome, testo);
        f.file = nome;
        return f;
    } catch (const ErroreArchivio& e) {
        throw ErroreArchivio(e.testo(), nome + QStringLiteral(", ") + e.dettaglio());
    }
}

QByteArray leggi_file_risultati(const fs::path& file) {
    const QString nome = QFile::decodeName(QByteArray::fromStdString(file.string()));
    // Opened without waiting (a FIFO without a writer would block the open for ever), then
    // judged by what was opened, not by its name.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw ErroreArchivio(QStringLiteral("Impossibile leggere il file dei risultati"), nome);
    struct Chiudi {
        int fd;
        ~Chiudi() { ::close(fd); }
    } chiudi{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw ErroreArchivio(QStringLiteral("Impossibile leggere il file dei risultati"), nome);
    if (!S_ISREG(st.st_mode))
        throw ErroreArchivio(QStringLiteral("Non è un file ordinario (una cartella, un dispositivo o una FIFO)"), nome);
    static_assert(limite_file_risultati == 16 * 1024 * 1024, "the message says the limit");
    const QString troppo = QStringLiteral("Il file dei risultati supera il limite di 16 MiB");
    if (st.st_size > limite_file_risultati) throw ErroreArchivio(troppo, nome);
    // Read up to one byte past the limit: a file that grows meanwhile is caught too.
    QByteArray dati(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype letti = 0;
    for (;;) {
        if (letti == dati.size()) {
            if (dati.size() > limite_file_risultati) throw ErroreArchivio(troppo, nome);
            dati.resize(std::min<qsizetype>(std::max<qsizetype>(2 * dati.size(), 4096), limite_file_risultati + 1));
        }
        const ssize_t n = ::read(fd, dati.data() + letti, size_t(dati.size() - letti));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ErroreArchivio(QStringLiteral("Impossibile leggere il file dei risultati"), nome);
        if (n == 0) break;
        letti += n;
    }
    if (letti > limite_file_risultati) throw ErroreArchivio(troppo, nome);
    dati.truncate(letti);
    return dati;
}

FileRisultati leggi_risultati(const fs::path& file) {
    const QString nome = QString::fromStdString(file.filename().string());
    FileRisultati f = leggi_risultati(nome, leggi_file_risultati(file));
    // football.json keeps each season in a folder named after it ("2024-25/it.1.json").
    if (f.stagione.isEmpty() && f.formato == QLatin1String("football.json"))
        f.stagione = stagione_normalizzata(QString::fromStdString(file.parent_path().filename().string()));
    return f;
}

} // namespace vm::archivi
