// The sources of results fetched from a server of the test on the loopback: the first fetch
// imports, a second one answers 304 and nothing is read or written, a changed file completes the
// archive; sources that cannot be fetched are named and left out, a bad content keeps the whole
// run out; `velmar_eng --aggiorna-fonti` and `--importa` of an address (http and https); a kill
// during the fetch or the import leaves the old archives or the new.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/archives/recupero.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "core/update/fonti.h"
#include "support/aggiornamento_prova.h"
#include "support/altro_utente.h"
#include "support/disco_pieno.h"
#include "support/figlio.h"
#include "support/lega_due_nomi.h"
#include "support/server_http.h"
#include "support/ui/programma.h"
#include "ui/common/scaricamento.h"
#include "ui/update/aggiorna_fonti.h"
#include "support/ui/utente.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSslError>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <utility>

namespace agg = vm::aggiornamento;
namespace fonti = vm::ui::aggiornamento;
namespace fs = std::filesystem;

namespace {

// Two match days of a Serie A season in football.json's layout; the last match not played yet
// unless `finita`.
QByteArray stagione_json(bool finita) {
    return QByteArray(R"({"name": "Italian Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "Hellas Verona FC", "score": {"ht": [1, 0], "ft": [2, 1]}},
  {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 1], "ft": [1, 3]}},
  {"round": "Matchday 2", "date": "2024-08-24", "team1": "Hellas Verona FC", "team2": "Empoli FC", "score": {"ht": [1, 1], "ft": [1, 1]}},
  {"round": "Matchday 2", "date": "2024-08-25", "team1": "Genoa CFC", "team2": "AC Milan")") +
           (finita ? R"(, "score": {"ht": [0, 0], "ft": [0, 2]}})" : "}") + "]}\n";
}

// A season of the English league, for a second source.
const QByteArray premier_json = R"({"name": "English Premier League 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "Arsenal FC", "team2": "Chelsea FC", "score": {"ft": [1, 0]}}]}
)";

// The server of the sources: by path, a file with its ETag (a conditional request that names it
// gets 304), or an answer that fails.
class ServerFonti : public ServerHttp {
public:
    using ServerHttp::ServerHttp;
    enum class Modo { file, stallo, goccia, enorme, non_trovato, a_meta };
    struct Risorsa {
        QByteArray corpo, etag;
        Modo modo = Modo::file;
    };
    QHash<QByteArray, Risorsa> risorse;
    QList<QByteArray> condizionali;  // the paths asked with If-None-Match
    QList<QByteArray> mezzi;         // the paths answered with half their body
    std::function<void(const QByteArray& percorso)> alla_richiesta;  // run as each request comes, before the answer

protected:
    void rispondi(QTcpSocket* s, const QByteArray& richiesta) override {
        const QByteArray percorso = richiesta.split(' ').value(1);
        if (alla_richiesta) alla_richiesta(percorso);
        if (!risorse.contains(percorso)) {
            invia(s, "404 Not Found", "<html>404</html>");
            return;
        }
        const Risorsa r = risorse.value(percorso);
        const bool condizionale = richiesta.contains("If-None-Match: " + r.etag);
        if (condizionale) condizionali << percorso;
        switch (r.modo) {
        case Modo::stallo: return;
        case Modo::non_trovato: invia(s, "404 Not Found", "<html>404</html>"); return;
        case Modo::a_meta:
            // The head and the first half of the body, then nothing more.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(r.corpo.size()) + "\r\n\r\n" +
                     r.corpo.left(r.corpo.size() / 2));
            mezzi << percorso;
            return;
        case Modo::enorme:
            // 17 MiB announced: refused when the head comes.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 17825792\r\n\r\n{");
            return;
        case Modo::goccia: {
            // One byte now and then, for ever: only the overall limit ends it.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
            auto* t = new QTimer(s);
            QObject::connect(t, &QTimer::timeout, s, [s] { s->write(" "); });
            t->start(200);
            return;
        }
        case Modo::file:
            if (condizionale) invia(s, "304 Not Modified", {}, "ETag: " + r.etag + "\r\n");
            else invia(s, "200 OK", r.corpo, "ETag: " + r.etag + "\r\nContent-Type: application/json\r\n");
        }
    }
};

class AggiornaFonti : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        vm::programma::imposta_cartelle(dir.path());
        QDir().mkpath(archivi());
    }
    QString archivi() const { return vm::programma::stato().percorso_archivi; }
    QString archivio(const QString& nome = QStringLiteral("ca0001.mdb")) const { return QDir(archivi()).filePath(nome); }
    void elenco(const QByteArray& testo) {
        QFile f(file(agg::nome_file_fonti));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
    }
    // The time-outs of the folder's downloads, in seconds.
    void limiti(int timeout, int durata) {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QStringLiteral("\n[aggiornamento]\ncontrollo_automatico=0\ntimeout=%1\ndurata_massima=%2\n").arg(timeout).arg(durata).toUtf8());
    }
    QString sorgente(const ServerHttp& s, const char* percorso, const char* resto = "") const {
        return s.indirizzo() + QString::fromLatin1(percorso) + QString::fromLatin1(resto);
    }
    fonti::CorsaFonti scarica(const QList<agg::Fonte>& elenco, const QDate& oggi = QDate(2024, 12, 19)) {
        return fonti::scarica_fonti_e_attendi(dir.path(), elenco, oggi);
    }
    // The command line's run: its exit status; what it printed goes to `uscita`.
    int aggiorna() {
        uscita.clear();
        QTextStream out(&uscita), err(&uscita);
        return fonti::aggiorna_fonti_da_riga_comando(dir.path(), {"--aggiorna-fonti"}, out, err);
    }
    int importa(const QStringList& argomenti) {
        uscita.clear();
        QTextStream out(&uscita), err(&uscita);
        return vm::archivi::importa_da_riga_comando(dir.path().toStdString(), argomenti, out, err, fonti::scaricatore_importazione());
    }
    // Every match of the season, "g: Home-Away ft".
    QStringList partite() const {
        vm::campionato::Sessione s;
        s.apri(archivi().toStdString(), "ca0001.mdb");
        QStringList out;
        for (int g = 1; g <= s.giornate(); ++g)
            if (const auto t = s.giornata(g))
                for (int m = 1; m <= s.partite(); ++m)
                    if (!t->squadre[2 * m - 1].isEmpty())
                        out << QStringLiteral("%1: %2-%3 %4-%5").arg(g).arg(t->squadre[2 * m - 1], t->squadre[2 * m], t->golcasa[m + 15],
                                                                       t->golfuori[m + 15]);
        return out;
    }
    QString uscita;

    // velmar_eng --aggiorna-fonti run on the folder as a program of its own, its peak memory read
    // when `server` is asked for the first source and for /ultima.json: the growth between the two
    // (-1 when either was not read), what it printed and its exit status (-1 when it did not end
    // within `attesa_ms`).
    struct CorsaMisurata {
        int stato = -1;
        QString detto;
        qint64 crescita = -1;
    };
    CorsaMisurata corsa_misurata(ServerFonti& server, int attesa_ms) {
        QProcess programma;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The sanitizer would keep every freed file in its quarantine: the peak would be its own.
        ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
        programma.setProcessEnvironment(ambiente);
        const auto picco_kb = [&] {
            QFile f(QStringLiteral("/proc/%1/status").arg(programma.processId()));
            if (!f.open(QIODevice::ReadOnly)) return qint64(-1);
            for (const QByteArray& riga : f.readAll().split('\n'))
                if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
            return qint64(-1);
        };
        qint64 primo_kb = -1, ultimo_kb = -1;
        server.alla_richiesta = [&](const QByteArray& percorso) {
            if (primo_kb < 0) primo_kb = picco_kb();
            if (percorso == "/ultima.json") ultimo_kb = picco_kb();
        };
        CorsaMisurata out;
        programma.start(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), {"--cartella", dir.path(), "--aggiorna-fonti"});
        if (programma.waitForStarted() && QTest::qWaitFor([&] { return programma.state() == QProcess::NotRunning; }, attesa_ms)) {
            out.stato = programma.exitCode();
            out.detto = QString::fromUtf8(programma.readAllStandardOutput() + programma.readAllStandardError());
        } else {
            programma.kill();
            programma.waitForFinished();
        }
        server.alla_richiesta = {};
        if (primo_kb > 0 && ultimo_kb > 0) out.crescita = (ultimo_kb - primo_kb) * 1024;
        return out;
    }
};

TEST_F(AggiornaFonti, TheFirstFetchImportsTheSecondIs304AndWritesNothingAChangedFileCompletes) {
    ServerFonti server;
    server.risorse.insert("/2024-25/it.1.json", {stagione_json(false), "\"v1\""});
    const QList<agg::Fonte> elenco{{sorgente(server, "/{stagione}/it.1.json")}};

    fonti::CorsaFonti corsa = scarica(elenco);
    ASSERT_EQ(corsa.fonti.size(), 1);
    EXPECT_EQ(corsa.fonti[0].stato, fonti::StatoFonte::scaricata);
    ASSERT_TRUE(corsa.pronta()) << corsa.errore.toStdString();
    EXPECT_EQ(corsa.serie_con_novita(), QStringList{"A"});
    EXPECT_FALSE(QFileInfo::exists(archivio()));  // fetching writes nothing
    EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));
    ASSERT_TRUE(fonti::importa_fonti(dir.path(), corsa).ok());
    EXPECT_EQ(partite().size(), 4);
    EXPECT_TRUE(partite().contains("2: Genoa Cfc-Ac Milan -"));
    EXPECT_EQ(agg::leggi_validatori(dir.path()).value(corsa.fonti[0].indirizzo.toString()).etag, "\"v1\"");

    // The same file again: asked conditionally, answered 304, nothing read or written.
    QFile a(archivio());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    a.close();
    const QDateTime quando = QFileInfo(archivio()).lastModified();
    const QByteArray validatori = leggi(agg::nome_file_validatori);
    corsa = scarica(elenco);
    EXPECT_EQ(server.condizionali, QList<QByteArray>{"/2024-25/it.1.json"});
    EXPECT_EQ(corsa.fonti[0].stato, fonti::StatoFonte::invariata);
    EXPECT_TRUE(corsa.file.isEmpty());
    EXPECT_TRUE(corsa.serie_con_novita().isEmpty());
    ASSERT_TRUE(fonti::importa_fonti(dir.path(), corsa).ok());
    QFile b(archivio());
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), bytes);
    EXPECT_EQ(QFileInfo(archivio()).lastModified(), quando);
    EXPECT_EQ(leggi(agg::nome_file_validatori), validatori);

    // The file changes: fetched whole again, it completes the archive.
    server.risorse["/2024-25/it.1.json"] = {stagione_json(true), "\"v2\""};
    corsa = scarica(elenco);
    ASSERT_EQ(corsa.fonti[0].stato, fonti::StatoFonte::scaricata);
    ASSERT_EQ(corsa.piano.piani.size(), 1);
    EXPECT_EQ(corsa.piano.piani[0].archivio, "ca0001.mdb");
    EXPECT_EQ(corsa.piano.piani[0].risultati_completati, 1);
    ASSERT_TRUE(fonti::importa_fonti(dir.path(), corsa).ok());
    EXPECT_TRUE(partite().contains("2: Genoa Cfc-Ac Milan 0-2")) << partite().join(", ").toStdString();
    EXPECT_EQ(agg::leggi_validatori(dir.path()).value(corsa.fonti[0].indirizzo.toString()).etag, "\"v2\"");
}

TEST_F(AggiornaFonti, SourcesThatCannotBeFetchedAreNamedAndTheOthersGoIn) {
    limiti(1, 2);
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    server.risorse.insert("/lento.json", {{}, {}, ServerFonti::Modo::stallo});
    server.risorse.insert("/goccia.json", {{}, {}, ServerFonti::Modo::goccia});
    server.risorse.insert("/enorme.json", {{}, {}, ServerFonti::Modo::enorme});
    const QList<agg::Fonte> elenco{{sorgente(server, "/lento.json")}, {sorgente(server, "/goccia.json")},
                                   {sorgente(server, "/enorme.json")}, {sorgente(server, "/manca.json")},
                                   {sorgente(server, "/it.1.json")}};
    const fonti::CorsaFonti corsa = scarica(elenco);
    ASSERT_EQ(corsa.fonti.size(), 5);
    const QStringList perche{"non ha risposto in tempo", "non ha risposto in tempo", "16 MiB", "404"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corsa.fonti[i].stato, fonti::StatoFonte::guasto) << i;
        EXPECT_TRUE(corsa.fonti[i].perche.contains(perche[i])) << corsa.fonti[i].perche.toStdString();
    }
    EXPECT_EQ(corsa.non_scaricate().size(), 4);
    EXPECT_TRUE(corsa.non_scaricate()[3].startsWith(sorgente(server, "/manca.json") + ": ")) << corsa.non_scaricate()[3].toStdString();
    ASSERT_TRUE(corsa.pronta()) << corsa.errore.toStdString();
    ASSERT_TRUE(fonti::importa_fonti(dir.path(), corsa).ok());
    EXPECT_EQ(partite().size(), 4);
    // Only the source that went in keeps a validator.
    EXPECT_EQ(agg::leggi_validatori(dir.path()).keys(), QStringList{sorgente(server, "/it.1.json")});
}

TEST_F(AggiornaFonti, ABadContentKeepsTheWholeRunOutNamingTheSourceAndTheLine) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    QByteArray rotto = stagione_json(true);
    rotto.replace("\"ft\": [0, 2]", "\"ft\": [0]");
    server.risorse.insert("/en.1.json", {rotto, "\"b\""});
    server.risorse.insert("/pagina.json", {"<html><body>moved</body></html>", "\"c\""});
    for (const char* cattivo : {"/en.1.json", "/pagina.json"}) {
        const fonti::CorsaFonti corsa = scarica({{sorgente(server, "/it.1.json")}, {sorgente(server, cattivo)}});
        EXPECT_FALSE(corsa.pronta());
        EXPECT_TRUE(corsa.errore.contains(sorgente(server, cattivo) + ", riga ")) << corsa.errore.toStdString();
        EXPECT_EQ(corsa.fonti[1].stato, fonti::StatoFonte::guasto);
        EXPECT_TRUE(corsa.non_scaricate().isEmpty());  // it came; its content is the fault
        EXPECT_FALSE(fonti::importa_fonti(dir.path(), corsa).ok());
        EXPECT_FALSE(QFileInfo::exists(archivio()));
        EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));
    }
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
}

// On the command line the faults of two sources are two lines: the program's own line break is
// printed as one, never escaped.
TEST_F(AggiornaFonti, TheCommandLineSaysEachBadSourceOnALineOfItsOwn) {
    ServerFonti server;
    QByteArray rotto = stagione_json(true);
    rotto.replace("\"ft\": [0, 2]", "\"ft\": [0]");
    server.risorse.insert("/en.1.json", {rotto, "\"b\""});
    server.risorse.insert("/pagina.json", {"<html><body>moved</body></html>", "\"c\""});
    elenco((sorgente(server, "/en.1.json") + "\n" + sorgente(server, "/pagina.json") + "\n").toUtf8());
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_FALSE(uscita.contains("\\x0a")) << uscita.toStdString();
    const QStringList righe = uscita.split(u'\n', Qt::SkipEmptyParts);
    for (const char* cattivo : {"/en.1.json", "/pagina.json"})
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString& r) {
            return r.startsWith("File dei risultati non valido: " + sorgente(server, cattivo) + ", riga ");
        })) << uscita.toStdString();
    EXPECT_TRUE(righe.contains("Nessun file importato")) << uscita.toStdString();
}

// A run stopped at any moment of a fetch ends there: stopped by annulla() it answers once, saying
// so; ended by its owner it answers nothing. Its downloads are freed at once, or, when the stop
// comes from inside a source's answer, once that answer is over; no event loop is needed after.
TEST_F(AggiornaFonti, ARunStoppedAtAnyMomentOfAFetchEndsThereAndLeavesNoDownload) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    server.risorse.insert("/lento.json", {{}, {}, ServerFonti::Modo::stallo});
    server.risorse.insert("/mezzo.json", {stagione_json(true), {}, ServerFonti::Modo::a_meta});
    enum class Momento { prima_della_richiesta, in_attesa_della_testa, a_meta_del_corpo, tra_due_fonti, alla_fine };
    const struct {
        const char* nome;
        Momento quando;
        QStringList percorsi;
    } casi[] = {
        {"before the request is sent", Momento::prima_della_richiesta, {"/it.1.json"}},
        {"while waiting for the head", Momento::in_attesa_della_testa, {"/it.1.json", "/lento.json"}},
        {"in the middle of the body", Momento::a_meta_del_corpo, {"/mezzo.json"}},
        {"between two sources", Momento::tra_due_fonti, {"/it.1.json", "/lento.json"}},
        {"once the last file came", Momento::alla_fine, {"/it.1.json"}},
    };
    for (const auto& c : casi)
        for (const bool annulla : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (annulla ? ", annulla()" : ", the run ended"));
            QList<agg::Fonte> elenco;
            for (const QString& p : c.percorsi) elenco << agg::Fonte{sorgente(server, p.toLatin1().constData())};
            server.percorsi.clear();
            server.mezzi.clear();
            const int aperte = vm::ui::risposte_aperte();  // other tests' downloads
            auto run = std::make_unique<fonti::ScaricaFonti>(dir.path());
            int finiti = 0;
            bool annullata = false;
            const auto ferma = [&] {
                if (annulla) run->annulla();
                else run.reset();
            };
            const bool nella_risposta = c.quando == Momento::tra_due_fonti || c.quando == Momento::alla_fine;
            run->avvia(
                elenco, QDate(2024, 12, 19),
                [&](fonti::CorsaFonti corsa) {
                    ++finiti;
                    annullata = corsa.annullata;
                },
                [&, quando = c.quando](int fatte, int totale) {
                    if ((quando == Momento::tra_due_fonti && fatte == 1) || (quando == Momento::alla_fine && fatte == totale)) ferma();
                });
            switch (c.quando) {
            case Momento::prima_della_richiesta: ferma(); break;
            case Momento::in_attesa_della_testa:
                ASSERT_TRUE(QTest::qWaitFor([&] { return server.percorsi.contains("/lento.json"); }, 20000));
                ferma();
                break;
            case Momento::a_meta_del_corpo:
                ASSERT_TRUE(QTest::qWaitFor([&] { return !server.mezzi.isEmpty(); }, 20000));
                QTest::qWait(100);  // the head and half of the body on their way in
                ferma();
                break;
            case Momento::tra_due_fonti:
            case Momento::alla_fine: ASSERT_TRUE(QTest::qWaitFor([&] { return !run || finiti > 0 || !run->in_corso(); }, 20000));
            }
            if (!nella_risposta) {
                EXPECT_EQ(vm::ui::risposte_aperte(), aperte);
            }
            // Whatever comes afterwards: the stalled server closing, the run's time limits.
            QTest::qWait(200);
            EXPECT_EQ(vm::ui::risposte_aperte(), aperte);
            EXPECT_EQ(finiti, annulla ? 1 : 0);
            EXPECT_EQ(annullata, annulla);
            EXPECT_EQ(server.percorsi.contains("/lento.json"), c.quando == Momento::in_attesa_della_testa);
        }
    EXPECT_FALSE(QFileInfo::exists(archivio()));
}

TEST_F(AggiornaFonti, TheSeasonOfTheDayOrOfTheLineIsFetched) {
    ServerFonti server;
    server.risorse.insert("/2026-27/it.1.json", {stagione_json(true), "\"a\""});
    const fonti::CorsaFonti corsa = scarica({{sorgente(server, "/{stagione}/it.1.json")},
                                             {sorgente(server, "/{stagione_breve}/I1.csv")},
                                             {sorgente(server, "/{stagione}/en.1.json"), "UK1", "2024/2025"}},
                                            QDate(2026, 12, 19));
    EXPECT_EQ(server.percorsi, (QList<QByteArray>{"/2026-27/it.1.json", "/2627/I1.csv", "/2024-25/en.1.json"}));
    EXPECT_EQ(corsa.fonti[0].stato, fonti::StatoFonte::scaricata);
}

TEST_F(AggiornaFonti, TheCommandLineSaysEachSourceAndEndsByWhatHappened) {
    ServerFonti server;
    server.risorse.insert("/2024-25/it.1.json", {stagione_json(false), "\"a\""});
    server.risorse.insert("/en.1.json", {premier_json, "\"e\""});
    // No list: nothing to do.
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("Nessuna fonte")) << uscita.toStdString();

    elenco(("# mine\n" + sorgente(server, "/{stagione}/it.1.json") + "\n" + sorgente(server, "/en.1.json") + " UK1\n").toUtf8());
    // Fetched on the day of the run: the season's folder of today.
    server.risorse.insert("/" + agg::stagione_indirizzo(QDate::currentDate()).toUtf8() + "/it.1.json", {stagione_json(false), "\"a\""});
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    QStringList righe = uscita.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2) << uscita.toStdString();
    EXPECT_TRUE(righe[0].contains(QRegularExpression("it\\.1\\.json: A 2024/2025 -> ca000\\d\\.mdb: partite aggiunte 4"))) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].contains("en.1.json: UK1 2024/2025 -> ")) << righe[1].toStdString();

    // Again: both unchanged. Then a changed file and a source gone.
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_EQ(uscita.count(": invariata"), 2) << uscita.toStdString();
    server.risorse["/" + agg::stagione_indirizzo(QDate::currentDate()).toUtf8() + "/it.1.json"] = {stagione_json(true), "\"b\""};
    server.risorse["/en.1.json"].modo = ServerFonti::Modo::non_trovato;
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    righe = uscita.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2) << uscita.toStdString();
    EXPECT_TRUE(righe[0].contains("partite aggiunte 0, risultati completati 1")) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].contains("en.1.json: errore: Risposta del server 404", Qt::CaseInsensitive)) << righe[1].toStdString();

    // A bad list is named by its line and nothing is fetched.
    server.percorsi.clear();
    elenco("https://127.0.0.1/x.json NESSUNA\n");
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains("fonti.txt, riga 1: serie sconosciuta")) << uscita.toStdString();
    EXPECT_TRUE(server.percorsi.isEmpty());
}

// A new season whose file spells a club two ways: the run writes nothing and names each pair
// until the user maps the names once; then the mapping serves.
TEST_F(AggiornaFonti, AClubSpelledTwoWaysKeepsItsSeasonOutNamingThePairUntilMapped) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            file(vm::archivi::nome_file_tabella_club)));
    ServerFonti server;
    server.risorse.insert("/2025-26/en.3.json", {QByteArray::fromStdString(lega_due_nomi()), "\"a\""});
    elenco(sorgente(server, "/{stagione}/en.3.json", " UK3 2025/2026\n").toUtf8());
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/2025-26/en.3.json: non importata\n")) << uscita.toStdString();
    for (const char* coppia : {"AFC e AFC Wimbledon sono forse un club solo", "Leyton e Leyton Orient sono forse un club solo"})
        EXPECT_TRUE(uscita.contains(coppia)) << coppia << "\n" << uscita.toStdString();
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));

    // Mapped once in the import window.
    ASSERT_TRUE(vm::archivi::ricorda_scelte(dir.path().toStdString(), "UK3", {{"AFC", "Afc Wimbledon"}, {"Leyton", "Leyton Orient Fc"}}));
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/2025-26/en.3.json: UK3 2025/2026 -> ca0001.mdb: partite aggiunte 15, risultati completati 0\n"))
        << uscita.toStdString();
}

// A spelling of two clubs ("Paris": Paris Saint-Germain's in the lists, Paris FC's name without
// its club words): the run writes nothing and names it with the clubs until the user maps it.
TEST_F(AggiornaFonti, ASpellingOfTwoClubsKeepsItsSeasonOutNamingTheClubsUntilMapped) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            file(vm::archivi::nome_file_tabella_club)));
    ServerFonti server;
    server.risorse.insert("/2019-20/fr.1.json", {R"({"name": "Ligue 1 2019/20", "matches": [
      {"round": "Matchday 1", "date": "2019-08-11", "team1": "Paris Saint-Germain", "team2": "Nîmes Olympique", "score": {"ft": [3, 0]}},
      {"round": "Matchday 1", "date": "2019-08-11", "team1": "Paris", "team2": "FC Metz", "score": {"ft": [1, 1]}}]})",
                                                 "\"a\""});
    elenco(sorgente(server, "/{stagione}/fr.1.json", " FR1 2019/2020\n").toUtf8());
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/2019-20/fr.1.json: non importata\n")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("nomi di più club, da mappare: Paris (Paris Saint-Germain FC, Paris FC)")) << uscita.toStdString();
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));

    // Mapped once in the import window.
    ASSERT_TRUE(vm::archivi::ricorda_scelte(dir.path().toStdString(), "FR1", {{"Paris", "Paris FC"}}));
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/2019-20/fr.1.json: FR1 2019/2020 -> ca0001.mdb: partite aggiunte 2, risultati completati 0\n"))
        << uscita.toStdString();
}

// A cup's team spelled as another country's club that does not play the cup ("Red Star" where FK
// Crvena Zvezda played that match): the run writes nothing and names it with both. On a date the
// archive holds no match on, no team of the season answers to it: it is a new team of the season,
// named, and nothing is written until the user maps or adds it.
TEST_F(AggiornaFonti, ACupsTeamSpelledAsAnotherCountrysClubKeepsTheCupOutNamingBoth) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            file(vm::archivi::nome_file_tabella_club)));
    for (const QString& f : QDir(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi")).entryList({"cl*.mdb"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi/") + f, QDir(archivi()).filePath(f)));
    const struct {
        const char *data, *detto, *anche;
    } casi[] = {
        {"2024-09-19", "nomi di più club, da mappare: Red Star (Red Star", "FK Crvena Zvezda)"},
        {"2024-12-01", "squadre che la stagione non ha, da mappare o aggiungere: Red Star\n", "Red Star"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        const auto prima = prova_agg::istantanea(archivi());
        ServerFonti server;
        server.risorse.insert("/CL_2024-2025.csv",
                              {QByteArray("date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n") +
                                   c.data + ",\"League, Matchday 1\",,Red Star,Sport Lisboa e Benfica,0,2,1,2,,,,\n",
                               "\"a\""});
        elenco(sorgente(server, "/CL_2024-2025.csv", "\n").toUtf8());
        EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("/CL_2024-2025.csv: non importata\n")) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.detto))) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(c.anche))) << uscita.toStdString();
        EXPECT_EQ(prova_agg::istantanea(archivi()), prima);
    }
}

// The timed run fetches without the folder's lock and takes it only to plan and write. Held as the
// run begins (by the program, or by another run writing), it ends at once (75) and fetches
// nothing; held when it comes to write, it writes nothing (75) and says, for each source, that it
// was fetched but not written; held only while the run fetches, it keeps nothing out, and what
// came is compared with the archives as they are when the run writes.
TEST_F(AggiornaFonti, TheTimedRunTakesTheFolderOnlyToPlanAndWrite) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"b\""});
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    const struct {
        bool altra_corsa;  // else the program
        bool prima;        // held as the run begins, else from its fetch on
        const char* perche;
    } tenute[] = {
        {false, true, "La cartella del programma è in uso"},
        {true, true, "Nella cartella del programma si stanno importando i risultati delle fonti"},
        {false, false, "La cartella del programma è in uso"},
        {true, false, "Nella cartella del programma si stanno importando i risultati delle fonti"},
    };
    for (const auto& t : tenute) {
        SCOPED_TRACE(std::string(t.perche) + (t.prima ? ", before the run" : ", from the fetch on"));
        server.percorsi.clear();
        std::unique_ptr<QLockFile> programma;
        vm::shell::BloccoFonti corsa;
        const auto tieni = [&] {
            if (t.altra_corsa) corsa = vm::shell::blocca_cartella_per_le_fonti(dir.path());
            else programma = vm::shell::blocca_cartella_programma(dir.path());
            ASSERT_TRUE(programma || corsa);
        };
        if (t.prima) tieni();
        else server.alla_richiesta = [&](const QByteArray&) { tieni(); };
        EXPECT_EQ(aggiorna(), fonti::uscita_cartella_in_uso) << uscita.toStdString();
        server.alla_richiesta = {};
        EXPECT_EQ(server.percorsi, t.prima ? QList<QByteArray>{} : QList<QByteArray>{"/it.1.json"});
        EXPECT_EQ(uscita.contains("/it.1.json: scaricata ma non scritta: " + QString::fromUtf8(t.perche) + "\n"), !t.prima)
            << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QString::fromUtf8(t.perche) + ": " + dir.path() + ". Le fonti saranno scaricate alla prossima esecuzione.\n"))
            << uscita.toStdString();
        EXPECT_FALSE(QFileInfo::exists(archivio()));
        EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));
    }

    // Held for a while as the run fetches, and meanwhile the season went in without its last result:
    // the run finds that archive (it makes no second one) and leaves it as the user made it; the
    // next run completes it.
    server.alla_richiesta = [&](const QByteArray&) {
        const auto programma = vm::shell::blocca_cartella_programma(dir.path());
        ASSERT_TRUE(programma);
        const vm::archivi::FileRisultati prima = vm::archivi::leggi_risultati_scaricati(QUrl(sorgente(server, "/it.1.json")), stagione_json(false));
        ASSERT_TRUE(vm::archivi::importa_risultati(archivi().toStdString(), {{prima, {}}}, {}).ok());
    };
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/it.1.json: scaricata ma non scritta: l'archivio ca0001.mdb è stato cambiato")) << uscita.toStdString();
    server.alla_richiesta = {};
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/it.1.json: A 2024/2025 -> ca0001.mdb: partite aggiunte 0, risultati completati 1\n")) << uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(archivio("ca0002.mdb")));
    EXPECT_TRUE(partite().contains("2: Genoa Cfc-Ac Milan 0-2")) << partite().join(", ").toStdString();
}

// What the timed run fetched before the user changed an archive never overwrites the change: the
// user postpones a match while the run waits on its source; that archive is left as the user made
// it, said so, and the source's validator is not stored, so the next run fetches it whole and
// compares afresh. An archive nobody changed meanwhile goes in as always.
TEST_F(AggiornaFonti, AnArchiveChangedDuringTheFetchIsLeftAsTheUserMadeItAndFetchedAgainNextRun) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(false), "\"a\""});
    server.risorse.insert("/en.1.json", {premier_json, "\"e\""});
    const QUrl it(sorgente(server, "/it.1.json"));
    ASSERT_TRUE(vm::archivi::importa_risultati(archivi().toStdString(), {{vm::archivi::leggi_risultati_scaricati(it, stagione_json(false)), {}}}, {})
                    .ok());
    elenco((it.toString() + "\n" + sorgente(server, "/en.1.json") + " UK1\n").toUtf8());
    const auto data_ultima = [&] {
        vm::campionato::Sessione s;
        s.apri(archivi().toStdString(), "ca0001.mdb");
        return s.giornata(2)->date[2];
    };
    ASSERT_EQ(data_ultima(), "25/08/2024");

    QByteArray rinviata = stagione_json(false);
    rinviata.replace("2024-08-25", "2024-09-15");
    bool rinvio = true;
    server.alla_richiesta = [&](const QByteArray& percorso) {
        if (percorso != "/it.1.json" || !std::exchange(rinvio, false)) return;
        ASSERT_TRUE(vm::archivi::importa_risultati(archivi().toStdString(), {{vm::archivi::leggi_risultati_scaricati(it, rinviata), {}}}, {}).ok());
    };
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_FALSE(rinvio);
    EXPECT_TRUE(uscita.contains(it.toString() +
                                ": scaricata ma non scritta: l'archivio ca0001.mdb è stato cambiato durante lo scaricamento ed è lasciato "
                                "com'è; la fonte sarà scaricata di nuovo alla prossima esecuzione\n"))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/en.1.json: UK1 2024/2025 -> ")) << uscita.toStdString();
    EXPECT_EQ(data_ultima(), "15/09/2024");
    EXPECT_EQ(agg::leggi_validatori(dir.path()).keys(), QStringList{sorgente(server, "/en.1.json")});

    server.condizionali.clear();
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_EQ(server.condizionali, QList<QByteArray>{"/en.1.json"});
    EXPECT_TRUE(uscita.contains(it.toString() + ": A 2024/2025 -> ca0001.mdb: ")) << uscita.toStdString();
    EXPECT_EQ(agg::leggi_validatori(dir.path()).size(), 2);
}

// The run fetches within its own time, below the service's hour: when it is over, the source under
// way (a server that trickles for ever) and those not asked yet are named and left out, and what
// came goes in with its validator. velmar.ini may make the time shorter, never longer.
TEST_F(AggiornaFonti, WhenTheRunsTimeIsOverThePendingSourcesAreNamedAndWhatCameIsWritten) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    server.risorse.insert("/goccia.json", {{}, {}, ServerFonti::Modo::goccia});
    server.risorse.insert("/en.1.json", {premier_json, "\"e\""});
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/goccia.json") + " A 2023/2024\n" + sorgente(server, "/en.1.json") +
            " UK1\n")
               .toUtf8());
    QFile ini(file("velmar.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[aggiornamento]\ncontrollo_automatico=0\ntimeout=600\ndurata_massima=600\ndurata_corsa=3\n");
    ini.close();
    EXPECT_EQ(fonti::durata_massima_corsa(), 3);

    const int aperte = vm::ui::risposte_aperte();  // other tests' downloads
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/it.1.json: A 2024/2025 -> ca0001.mdb: partite aggiunte 4")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/goccia.json: " + vm::lingua::traduci("errore") + ": Non scaricata entro il limite di 3 secondi dell'esecuzione\n"))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/en.1.json: " + vm::lingua::traduci("errore") + ": Non scaricata entro il limite di 3 secondi dell'esecuzione\n"))
        << uscita.toStdString();
    EXPECT_FALSE(server.percorsi.contains("/en.1.json"));
    EXPECT_EQ(agg::leggi_validatori(dir.path()).keys(), QStringList{sorgente(server, "/it.1.json")});
    EXPECT_EQ(vm::ui::risposte_aperte(), aperte);

    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("durata_corsa=99999\n");
    ini.close();
    EXPECT_EQ(fonti::durata_massima_corsa(), 45 * 60);
}

// A lock of a program on another machine sharing the folder is never taken over (whether that
// program still runs cannot be told): the runs say which machine holds the folder and which file to
// remove should the program not be open there, and end as a fault (nothing here clears it, so the
// timed run promises no next run); once it is removed, they go in.
TEST_F(AggiornaFonti, AFolderHeldFromAnotherMachineSaysWhichAndHowToReleaseIt) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    const QString blocco = file(vm::shell::nome_blocco_programma);
    QFile f(blocco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("4242\nvelmar_eng\naltro-pc\n");
    f.close();
    const QString detto = "La cartella del programma è in uso sul computer altro-pc: chiudere lì il programma o, se lì non è aperto, "
                          "cancellare il file " + blocco + ": " + dir.path();
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_EQ(uscita, detto + "\n");
    EXPECT_TRUE(server.percorsi.isEmpty());
    EXPECT_EQ(importa({"--importa", sorgente(server, "/it.1.json")}), 1);
    EXPECT_EQ(uscita, detto + "\n");
    ASSERT_TRUE(QFile::remove(blocco));
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
}

// A disk with no room for a lock file is said as full, and the run ends as a fault (1), never as a
// folder in use: a write as small as the lock's own would still go (the room a lock file takes
// less one byte), so the reason is the one taking the lock found. The import's command says so too.
TEST_F(AggiornaFonti, ADiskWithNoRoomForTheLockIsSaidFullAndEndsAsAFault) {
    qint64 blocco = 0;  // the bytes of a lock file of this program
    {
        QLockFile prova(file("prova.lock"));
        ASSERT_TRUE(prova.tryLock(0));
        blocco = QFileInfo(file("prova.lock")).size();
    }
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    const QString csv = file("A_2024-2025.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1,Aa,Bb,0,0,1,0\n");
    f.close();
    int corsa = 0, importazione = 0;
    QString detto_corsa, detto_importazione;
    {
        DiscoPieno pieno(rlim_t(blocco - 1));
        ASSERT_TRUE(pieno.attivo());
        corsa = aggiorna();
        detto_corsa = uscita;
        importazione = importa({"--importa", csv});
        detto_importazione = uscita;
    }
    EXPECT_EQ(corsa, 1) << detto_corsa.toStdString();
    EXPECT_EQ(detto_corsa, "Il disco della cartella del programma è pieno: " + dir.path() + "\n");
    EXPECT_TRUE(server.percorsi.isEmpty());  // nothing fetched for a folder that cannot be written
    EXPECT_FALSE(detto_corsa.contains("in uso")) << detto_corsa.toStdString();
    EXPECT_FALSE(detto_corsa.contains("prossima esecuzione")) << detto_corsa.toStdString();
    EXPECT_EQ(importazione, 1) << detto_importazione.toStdString();
    EXPECT_TRUE(detto_importazione.contains("Il disco della cartella del programma è pieno: " + dir.path())) << detto_importazione.toStdString();
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));
    // With room again, the run goes in.
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
}

// A write that fails (a full disk) keeps everything as it was and says on standard output, for
// each source fetched, that it was fetched but not written, and why, in the program's language;
// so does --importa.
TEST_F(AggiornaFonti, AWriteThatFailsSaysOfEachSourceThatItWasFetchedButNotWritten) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    server.risorse.insert("/en.1.json", {premier_json, "\"e\""});
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/en.1.json") + " UK1\n").toUtf8());
    int stato = 0;
    {
        DiscoPieno pieno(4096);  // room for the lock files, not for an archive
        ASSERT_TRUE(pieno.attivo());
        stato = aggiorna();
    }
    EXPECT_EQ(stato, 1) << uscita.toStdString();
    const QStringList righe = uscita.split('\n').filter(QStringLiteral(": scaricata ma non scritta: "));
    ASSERT_EQ(righe.size(), 2) << uscita.toStdString();
    EXPECT_TRUE(righe[0].startsWith(sorgente(server, "/it.1.json") + ": scaricata ma non scritta: Impossibile ")) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].startsWith(sorgente(server, "/en.1.json") + ": scaricata ma non scritta: " + sorgente(server, "/it.1.json") +
                                    ": Impossibile "))
        << righe[1].toStdString();
    EXPECT_FALSE(uscita.contains("invariata")) << uscita.toStdString();
    // The reason in the program's language, not the database engine's English.
    EXPECT_TRUE(righe[0].contains("Il disco è pieno")) << righe[0].toStdString();
    EXPECT_FALSE(uscita.contains("disk is full")) << uscita.toStdString();
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));

    const QString csv = file("A_2024-2025.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1,Aa,Bb,0,0,1,0\n");
    f.close();
    {
        DiscoPieno pieno(4096);
        ASSERT_TRUE(pieno.attivo());
        stato = importa({"--importa", csv});
    }
    EXPECT_EQ(stato, 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("Il disco è pieno")) << uscita.toStdString();
    EXPECT_FALSE(uscita.contains("disk is full")) << uscita.toStdString();
    EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
}

// What a run keeps of the files it read is bounded whatever its sources: a source of more matches
// than any season is named and left out before its rows are built, and the others go in; sources
// within that bound whose rows take the run past its 64 MiB are named and left out too.
TEST_F(AggiornaFonti, ASourceWhoseRowsWouldTakeTheRunPastItsBoundIsLeftOut) {
    const QByteArray intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    // Matches enough to take more than the bound once read, in a file far below the file limit.
    QByteArray righe = intestazione;
    const int quante = int(fonti::memoria_massima_corsa / 300);
    righe.reserve(qsizetype(quante) * 32);
    for (int i = 0; i < quante; ++i) righe += "2024-08-17," + QByteArray::number(1 + i % 38) + ",Aa,Bb,0,0,1,0\n";
    ASSERT_LT(righe.size(), vm::archivi::limite_file_risultati);
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    server.risorse.insert("/A_2023-2024.csv", {righe, "\"m\""});
    server.risorse.insert("/en.1.json", {premier_json, "\"e\""});
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/A_2023-2024.csv") + "\n" + sorgente(server, "/en.1.json") +
            " UK1\n")
               .toUtf8());
    EXPECT_EQ(aggiorna(), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/A_2023-2024.csv: errore: Il file dei risultati ha più di 10.000 partite, più di qualunque stagione\n",
                                Qt::CaseInsensitive))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/it.1.json: A 2024/2025 -> ca0001.mdb: partite aggiunte 4")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/en.1.json: UK1 2024/2025 -> ")) << uscita.toStdString();
    EXPECT_EQ(QDir(archivi()).entryList({"ca*.mdb"}).size(), 2);

    // Sources of 10,000 matches between clubs of 100 letters: some eight of them take the run past
    // its bound, and those after are left out. (A bad source keeps the run from planning them.)
    server.risorse.insert("/rotta.json", {"{\"matches\": [", "\"r\""});
    QByteArray lista = sorgente(server, "/rotta.json").toUtf8() + "\n";
    constexpr int pesanti = 12;
    for (int f = 0; f < pesanti; ++f) {
        QByteArray pesante = intestazione;
        for (int i = 0; i < vm::archivi::massimo_partite_file; ++i) {
            const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
            pesante += "2024-08-17," + QByteArray::number(1 + i % 38) + ',' + QByteArray(95, 'a') + n + ',' + QByteArray(95, 'b') + n +
                       ",0,0,1,0\n";
        }
        const QByteArray percorso = "/p" + QByteArray::number(f) + "/A_2023-2024.csv";
        server.risorse.insert(percorso, {pesante, "\"p\""});
        lista += sorgente(server, percorso.constData()).toUtf8() + "\n";
    }
    elenco(lista);
    EXPECT_EQ(aggiorna(), 1);
    const QStringList oltre = uscita.split('\n').filter("I risultati letti in questa esecuzione superano il limite di 64 MiB");
    EXPECT_GE(oltre.size(), 1) << uscita.left(4000).toStdString();
    EXPECT_LE(oltre.size(), pesanti - 6) << uscita.left(4000).toStdString();
    EXPECT_TRUE(oltre.value(oltre.size() - 1).contains("/p11/")) << uscita.left(4000).toStdString();
    EXPECT_EQ(QDir(archivi()).entryList({"ca*.mdb"}).size(), 2);
}

// A file of many short rows is refused before they are built: the peak memory of velmar_eng grows
// by about the file's bytes while it is read, not by 40 times them as when its rows were built
// whole to be weighed. The peak is read when the server is asked for a first source and for a
// last one after the file of short rows (neither is found).
TEST_F(AggiornaFonti, AFileOfManyShortRowsIsRefusedWithoutBuildingThem) {
    QByteArray righe = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    righe.reserve(vm::archivi::limite_file_risultati);
    for (int i = 0; righe.size() < 15600000; ++i) righe += "2024-08-17," + QByteArray::number(1 + i % 38) + ",Aa,Bb,0,0,1,0\n";
    ServerFonti server;
    server.risorse.insert("/A_2023-2024.csv", {righe, "\"m\""});
    elenco((sorgente(server, "/prima.json") + "\n" + sorgente(server, "/A_2023-2024.csv") + "\n" + sorgente(server, "/ultima.json") + "\n")
               .toUtf8());
    const CorsaMisurata corsa = corsa_misurata(server, 120000);
    EXPECT_EQ(corsa.stato, 1);
    EXPECT_TRUE(corsa.detto.contains("/A_2023-2024.csv: errore: Il file dei risultati ha più di 10.000 partite", Qt::CaseInsensitive))
        << corsa.detto.toStdString();
    ASSERT_GT(corsa.crescita, -1);
    std::cerr << "peak growth over a file of " << righe.size() << " bytes of short rows: " << corsa.crescita / (1024 * 1024) << " MiB\n";
    EXPECT_LT(corsa.crescita, 4 * vm::archivi::limite_file_risultati);
}

// However many large sources a run has, it holds the bytes of one file at a time: the peak memory
// of velmar_eng over 24 sources of almost 16 MiB each grows by a few files' worth at most, where
// holding every file until the last would take all 24. The peak is read when the server is asked
// for the first source and for a last one after them.
TEST_F(AggiornaFonti, ARunOfManyLargeSourcesHoldsOneFileAtATime) {
    QByteArray grande = stagione_json(true);  // a real season, padded with blanks near the file limit
    grande.insert(1, QByteArray(vm::archivi::limite_file_risultati - grande.size() - 16, ' '));
    ServerFonti server;
    constexpr int quante = 24;
    QByteArray lista;
    for (int i = 0; i < quante; ++i) {
        const QByteArray percorso = "/g" + QByteArray::number(i) + "/it.1.json";
        server.risorse.insert(percorso, {grande, "\"g\""});
        lista += sorgente(server, percorso.constData()).toUtf8() + "\n";
    }
    lista += sorgente(server, "/ultima.json").toUtf8() + "\n";  // not found
    elenco(lista);
    const CorsaMisurata corsa = corsa_misurata(server, 300000);
    EXPECT_EQ(corsa.stato, 1);  // the last source is not found; the others went in
    EXPECT_EQ(server.percorsi.size(), quante + 1);
    ASSERT_GT(corsa.crescita, -1);
    std::cerr << "run peak growth over " << quante << " sources: " << corsa.crescita / (1024 * 1024) << " MiB\n";
    EXPECT_LT(corsa.crescita, 6 * vm::archivi::limite_file_risultati);
    EXPECT_TRUE(QFileInfo::exists(archivio()));
}

TEST_F(AggiornaFonti, TheCommandLineSpeaksTheLanguageOfTheFolder) {
    const auto salvato = vm::programma::stato();
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/manca.json") + "\nftp://x/y\n").toUtf8());
    ASSERT_TRUE(vm::lingua::scrivi_file_lingua(file("lang").toStdString(), vm::lingua::kInglese));
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains("fonti.txt, line 3: invalid address")) << uscita.toStdString();
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/manca.json") + "\n").toUtf8());
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains("/it.1.json: A 2024/2025 -> ca0001.mdb: matches added 4, results completed 0\n")) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("/manca.json: Error: Server answer 404 Not Found\n")) << uscita.toStdString();
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_TRUE(uscita.contains("/it.1.json: unchanged\n")) << uscita.toStdString();
    {
        const auto blocco = vm::shell::blocca_cartella_programma(dir.path());
        EXPECT_EQ(aggiorna(), fonti::uscita_cartella_in_uso);
        EXPECT_TRUE(uscita.contains("The sources will be fetched at the next run.")) << uscita.toStdString();
    }
    vm::programma::stato() = salvato;
    vm::lingua::azzera_traduzioni();
}

TEST_F(AggiornaFonti, ImportaTakesAnAddressOverHttpAndHttps) {
    ASSERT_FALSE(CertificatoProva::uno().certificato.isNull()) << "the openssl program made no certificate";
    for (const bool tls : {false, true}) {
        QDir(archivi()).removeRecursively();
        QDir().mkpath(archivi());
        ServerFonti server(tls);
        server.risorse.insert("/2024-25/it.1.json", {stagione_json(true), "\"a\""});
        FiduciaTls fiducia;
        ASSERT_EQ(importa({"--importa", sorgente(server, "/2024-25/it.1.json")}), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.startsWith(sorgente(server, "/2024-25/it.1.json") + " -> ca0001.mdb (A 2024/2025)")) << uscita.toStdString();
        EXPECT_EQ(partite().size(), 4);
        // A fault names the address; --serie and --stagione are taken as for a file.
        EXPECT_EQ(importa({"--importa", sorgente(server, "/manca.json")}), 1);
        EXPECT_TRUE(uscita.contains(sorgente(server, "/manca.json") + ": Risposta del server 404")) << uscita.toStdString();
        server.risorse.insert("/x/stagione", {premier_json, "\"e\""});
        ASSERT_EQ(importa({"--importa", sorgente(server, "/x/stagione"), "--serie", "UK2"}), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("(UK2 2024/2025)")) << uscita.toStdString();
    }
}

TEST_F(AggiornaFonti, AnHttpsServerWhoseCertificateIsNotTrustedIsRefused) {
    ASSERT_FALSE(CertificatoProva::uno().certificato.isNull());
    ServerFonti server(true);
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    const fonti::CorsaFonti corsa = scarica({{sorgente(server, "/it.1.json")}});
    ASSERT_EQ(corsa.fonti.size(), 1);
    EXPECT_EQ(corsa.fonti[0].stato, fonti::StatoFonte::guasto);
    // The toolkit's reason in the toolkit's language, whichever is installed.
    const QString perche = QSslError(QSslError::SelfSignedCertificate).errorString();
    EXPECT_TRUE(corsa.fonti[0].perche.startsWith("Nessuna risposta dal server (")) << corsa.fonti[0].perche.toStdString();
    EXPECT_TRUE(corsa.fonti[0].perche.contains(perche)) << corsa.fonti[0].perche.toStdString() << " / " << perche.toStdString();
    EXPECT_FALSE(QFileInfo::exists(archivio()));
}

TEST_F(AggiornaFonti, AKillDuringTheFetchOrTheImportLeavesTheOldArchivesOrTheNew) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(false), "\"a\""});
    server.risorse.insert("/lento.json", {{}, {}, ServerFonti::Modo::stallo});
    ASSERT_TRUE(fonti::importa_fonti(dir.path(), scarica({{sorgente(server, "/it.1.json")}})).ok());
    const QStringList prima = partite();
    const QByteArray validatori = leggi(agg::nome_file_validatori);
    server.risorse["/it.1.json"] = {stagione_json(true), "\"b\""};

    // The program killed while it waits for the second source: the first was fetched, nothing written.
    elenco((sorgente(server, "/it.1.json") + "\n" + sorgente(server, "/lento.json") + "\n").toUtf8());
    QProcess programma;
    programma.start(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), {"--cartella", dir.path(), "--aggiorna-fonti"});
    ASSERT_TRUE(programma.waitForStarted());
    ASSERT_TRUE(utente::attendi([&] { return server.percorsi.contains("/lento.json"); }, QStringLiteral("server.percorsi.contains(\"/lento.json\")"), 20000));
    programma.kill();
    programma.waitForFinished();
    EXPECT_EQ(partite(), prima);
    EXPECT_EQ(leggi(agg::nome_file_validatori), validatori);

    // Killed once the import's first match day is saved: the old archive, and the old validators.
    const fonti::CorsaFonti corsa = scarica({{sorgente(server, "/it.1.json")}});
    ASSERT_TRUE(corsa.pronta());
    Figlio figlio(
        [&](int) {
            fonti::importa_fonti(dir.path(), corsa, [](int fatti, int) {
                if (fatti >= 1) ::raise(SIGKILL);
            });
        },
        1);
    ASSERT_TRUE(figlio.attendi_fine());
    vm::archivi::recupera_archivi(archivi().toStdString());
    EXPECT_EQ(partite(), prima);
    EXPECT_EQ(leggi(agg::nome_file_validatori), validatori);

    // The next run fetches the file whole again and completes the archive.
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    EXPECT_EQ(aggiorna(), 0) << uscita.toStdString();
    EXPECT_TRUE(partite().contains("2: Genoa Cfc-Ac Milan 0-2")) << partite().join(", ").toStdString();
}

// Run by another user (the test's child drops to 'nobody'), on a folder that a program of the
// test's user holds with a lock only its owner can read, or with a lock anyone can read (the usual
// umask), or that a program of another machine holds: neither run takes the lock over or writes
// anything; each says who holds the folder (the user and the lock file, or the machine) and ends
// as a fault, with no promise of a next run.
TEST_F(AggiornaFonti, AFolderHeldByAnotherUserOrMachineIsSaidAndNothingIsWritten) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    const QString csv = file("A_2024-2025.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n2024-08-17,1,Aa,Bb,0,0,1,0\n");
    f.close();
    ASSERT_TRUE(apri_a_tutti(dir.path()));
    const QString blocco = file(vm::shell::nome_blocco_programma);
    enum class Chi { utente_chiuso, utente_leggibile, altro_computer };
    const QString utente = "La cartella è in uso da un altro utente: " + nome_utente_attuale() + " (file " + blocco + "): " + dir.path() + "\n";
    const struct {
        Chi chi;
        const char* nome;
        QString detto;
    } casi[] = {
        {Chi::utente_chiuso, "another user, the lock closed to others", utente},
        {Chi::utente_leggibile, "another user, the lock readable", utente},
        {Chi::altro_computer, "another machine",
         "La cartella del programma è in uso sul computer altro-pc: chiudere lì il programma o, se lì non è aperto, "
         "cancellare il file " + blocco + ": " + dir.path() + "\n"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<QLockFile> tenuto;
        if (c.chi == Chi::altro_computer) {
            QFile b(blocco);
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            b.write("4242\nvelmar_eng\naltro-pc\n");
        } else {
            // A umask of 077: the lock readable by its owner only; of 022, by anyone.
            const mode_t prima = ::umask(c.chi == Chi::utente_chiuso ? 077 : 022);
            tenuto = std::make_unique<QLockFile>(blocco);
            const bool preso = tenuto->tryLock(0);
            ::umask(prima);
            ASSERT_TRUE(preso);
        }
        // The lock an hour old: past every age a lock is judged by.
        {
            QFile b(blocco);
            ASSERT_TRUE(b.open(QIODevice::ReadWrite));
            ASSERT_TRUE(b.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        const QString detto = file("detto.txt");
        QFile::remove(detto);
        // Each run's exit status; what they said goes to detto.txt.
        bool diventato = false;  // in the child: whether it became that user
        Figlio altro(
            [&](int giro) -> char {
                if (giro == 0) diventato = diventa_altro_utente(dir.path());
                if (!diventato) return figlio_senza_utente;
                const int stato = giro == 0 ? aggiorna() : importa({"--importa", csv});
                QFile out(detto);
                if (!out.open(QIODevice::Append) || out.write(uscita.toUtf8()) < 0) return 'e';
                return char('0' + std::min(stato, 9));
            },
            2);
        const QByteArray esiti = altro.esiti();
        if (esiti.startsWith(figlio_senza_utente)) {
            GTEST_SKIP() << perche_senza_utente;
        }
        EXPECT_EQ(esiti, "11");
        EXPECT_EQ(leggi("detto.txt"), (c.detto + c.detto).toUtf8());
        EXPECT_TRUE(server.percorsi.isEmpty());
        EXPECT_TRUE(QFile::exists(blocco));
        EXPECT_TRUE(QDir(archivi()).entryList({"*.mdb"}).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(file(agg::nome_file_validatori)));
        tenuto.reset();
        QFile::remove(blocco);
    }
}

// The files that safe saves of ended processes left (a kill) are swept by --importa and by the
// timed run as by a start, in the program folder, archivi/ and sistemi/, under the folder's lock
// only: a run refused because a program of this machine or of another machine holds the folder
// removes none of them. Swept, only those of ended processes of this machine go: a live process's
// new file, another machine's (its pid means nothing here) and the user's own files stay.
TEST_F(AggiornaFonti, TheRunsSweepWhatEndedProcessesLeftAndOnlyThat) {
    ServerFonti server;
    server.risorse.insert("/it.1.json", {stagione_json(true), "\"a\""});
    elenco(sorgente(server, "/it.1.json").toUtf8() + "\n");
    QDir().mkpath(file("sistemi"));
    const QString vivo = QStringLiteral(".%1-2.nuovo").arg(::getpid());
    const QString qui = QUrl::toPercentEncoding(QSysInfo::machineHostName());
    const QStringList abbandonati{"cancel.dat.999999998-4.nuovo", "archivi/list.dat.999999999-1@" + qui + ".nuovo",
                                  "sistemi/prova.dat.999999997-0.nuovo"};
    const QStringList restano{"templist.dat" + vivo, "archivi/ca0001.mdb" + vivo, "nota.nuovo",
                              "cancel.dat.999999998-5@altro-pc.nuovo", "archivi/list.dat.999999999-2@altro-pc.nuovo"};
    const auto lascia = [&] {
        for (const QString& n : abbandonati + restano) {
            QFile f(file(n));
            if (!f.open(QIODevice::WriteOnly)) return false;
        }
        return true;
    };
    const auto tutti = [&](const QStringList& nomi, bool ci_sono) {
        return std::all_of(nomi.begin(), nomi.end(), [&](const QString& n) { return QFile::exists(file(n)) == ci_sono; });
    };
    enum class Chi { nessuno, programma, altro_computer };
    const struct {
        const char* nome;
        std::function<int()> corsa;
    } corse[] = {
        {"--aggiorna-fonti", [&] { return aggiorna(); }},
        {"--importa", [&] { return importa({"--importa", file("manca.csv")}); }},
    };
    for (const Chi chi : {Chi::programma, Chi::altro_computer, Chi::nessuno}) {
        std::unique_ptr<QLockFile> programma;
        if (chi == Chi::programma) {
            programma = vm::shell::blocca_cartella_programma(dir.path());
            ASSERT_TRUE(programma);
        }
        for (const auto& c : corse) {
            SCOPED_TRACE(std::string(c.nome) + (chi == Chi::nessuno ? ", the folder free" : chi == Chi::programma ? ", held here" : ", held elsewhere"));
            if (chi == Chi::altro_computer) {
                QFile b(file(vm::shell::nome_blocco_programma));
                ASSERT_TRUE(b.open(QIODevice::WriteOnly));
                b.write("4242\nvelmar_eng\naltro-pc\n");
            }
            ASSERT_TRUE(lascia());
            const int esito = c.corsa();
            if (chi == Chi::altro_computer) QFile::remove(file(vm::shell::nome_blocco_programma));
            if (chi != Chi::nessuno) {
                EXPECT_NE(esito, 0) << uscita.toStdString();  // the folder is held
            }
            EXPECT_TRUE(tutti(abbandonati, chi != Chi::nessuno));
            EXPECT_TRUE(tutti(restano, true));
        }
    }
}

} // namespace
