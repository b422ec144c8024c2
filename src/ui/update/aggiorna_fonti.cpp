#include "ui/update/aggiorna_fonti.h"

#include "core/archives/importazione/nomi.h"
#include "core/archives/recupero.h"
#include "core/archives/stato_archivi.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/translation/traduci.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QTimer>

namespace fs = std::filesystem;

namespace vm::ui::aggiornamento {

namespace agg = vm::aggiornamento;
using campionato::ErroreArchivio;

namespace {

QString testo_errore(const ErroreArchivio& e) {
    return e.dettaglio().isEmpty() ? lingua::traduci(e.testo()) : lingua::traduci(e.testo()) + QStringLiteral(": ") + e.dettaglio();
}

fs::path cartella_archivi() { return fs::path(programma::stato().percorso_archivi.toStdString()); }

// Why a download brought no file, translated; empty when it brought one (or a 304).
QString perche_non_scaricato(const RispostaHttp& r) {
    if (r.ricevuta || r.non_cambiata) return {};
    if (r.annullata) return lingua::traduci(QStringLiteral("Scaricamento annullato"));
    if (r.senza_tls) return r.errore;
    if (r.troppo_grande && r.compressa) return lingua::traduci(QStringLiteral("Il file dei risultati, decompresso, supera il limite di 16 MiB"));
    if (r.troppo_grande) return lingua::traduci(QStringLiteral("Il file dei risultati supera il limite di 16 MiB"));
    if (r.scaduta) return lingua::traduci(QStringLiteral("Il server non ha risposto in tempo"));
    if (r.interrotta) return lingua::traduci(QStringLiteral("Risposta del server %1 interrotta dopo %2 byte")).arg(r.codice).arg(r.ricevuti);
    if (r.illeggibile) return lingua::traduci(QStringLiteral("Risposta del server %1 compressa in una forma che non si legge")).arg(r.codice);
    if (r.codice != 0) {
        const QString risposta = risposta_server(r);
        return lingua::traduci(QStringLiteral("Risposta del server")) + u' ' + (risposta.isEmpty() ? QString::number(r.codice) : risposta);
    }
    QString t = lingua::traduci(QStringLiteral("Nessuna risposta dal server"));
    if (!r.errore.isEmpty()) t += QStringLiteral(" (") + r.errore + u')';
    return t;
}

// Marks the sources whose files would write into an archive that is no longer as `prima`
// found it: another program changed it during the fetch, and the file fetched before that change
// must not overwrite it.
void lascia_i_cambiati(CorsaFonti& corsa, const vm::archivi::StatoArchivi& prima) {
    if (!corsa.pronta()) return;
    for (EsitoFonte& f : corsa.fonti) {
        if (f.stato != StatoFonte::scaricata || f.file < 0 || f.file >= corsa.piano.piani.size()) continue;
        const QString& archivio = corsa.piano.piani[f.file].archivio;
        if (!archivio.isEmpty() && vm::archivi::archivio_cambiato(prima, cartella_archivi(), archivio)) f.lasciato = archivio;
    }
}

} // namespace

QStringList CorsaFonti::non_scaricate() const {
    QStringList out;
    for (const EsitoFonte& f : fonti)
        if (f.stato == StatoFonte::guasto && !f.ricevuta) out << fmt::indirizzo_mostrato(f.indirizzo) + QStringLiteral(": ") + f.perche;
    return out;
}

QStringList CorsaFonti::serie_con_novita() const {
    QStringList out;
    for (const vm::archivi::PianoFile& p : piano.piani)
        if ((p.modifiche() > 0 || p.archivio.isEmpty()) && !p.serie.isEmpty() && !out.contains(p.serie)) out << p.serie;
    return out;
}

int durata_massima_corsa() {
    return std::min(durata_massima_corsa_secondi,
                    vm::programma::impostazione_intera(QStringLiteral("aggiornamento/durata_corsa"), durata_massima_corsa_secondi, 1));
}

RichiestaHttp richiesta_fonte(const QUrl& indirizzo, const agg::Validatore& validatore) {
    RichiestaHttp r;
    r.url = indirizzo;
    r.massimo = vm::archivi::limite_file_risultati;
    r.timeout_secondi = timeout_scaricamento();
    r.durata_massima_secondi = durata_massima_scaricamento();
    r.etag = validatore.etag;
    r.modificato = validatore.modificato;
    return r;
}

struct ScaricaFonti::Stato {
    QString cartella;
    bool pianifica = true;
    QList<agg::Fonte> fonti;
    QDate oggi;
    agg::Validatori validatori;
    qint64 tenuti = 0;  // the memory the files kept take, as memoria_risultati weighs them
    CorsaFonti corsa;
    std::function<void(CorsaFonti)> fatto;
    std::function<void(int, int)> avanzamento;
    Scaricamento corrente;  // the source's download under way; it ends with the run
    std::unique_ptr<QTimer> scadenza;  // durata_massima_corsa from the start
    bool in_corso = false;
    bool annullata = false;
    bool scaduta = false;  // the run's time is over: the sources not fetched yet are left out
};

ScaricaFonti::ScaricaFonti(QString cartella_programma, bool pianifica) : stato_(std::make_shared<Stato>()) {
    stato_->cartella = std::move(cartella_programma);
    stato_->pianifica = pianifica;
}

ScaricaFonti::~ScaricaFonti() {
    // A download still under way ends here, with no answer.
    stato_->annullata = true;
    stato_->fatto = {};
    stato_->avanzamento = {};
    stato_->corrente = {};
}

bool ScaricaFonti::in_corso() const { return stato_->in_corso; }

void ScaricaFonti::annulla() {
    if (!stato_->in_corso) return;
    stato_->annullata = true;
    stato_->corrente.ferma();
}

void pianifica_corsa(const QString& cartella_programma, CorsaFonti& corsa) {
    if (corsa.annullata || !corsa.errore.isEmpty() || corsa.file.isEmpty()) return;
    const vm::archivi::NomiRicordati ricordati = vm::archivi::leggi_nomi_importati(fs::path(cartella_programma.toStdString()));
    if (!ricordati.ok()) {
        corsa.errore = ricordati.errore;
        return;
    }
    corsa.piano = vm::archivi::prepara_corsa(cartella_archivi(), corsa.file, ricordati.nomi);
    QStringList errori;
    for (const QString& e : corsa.piano.errori)
        if (!e.isEmpty()) errori << e;
    corsa.errore = errori.join(u'\n');
}

namespace {

using StatoPtr = std::shared_ptr<ScaricaFonti::Stato>;

qint64 memoria_testo(const QString& t) { return t.isNull() ? 0 : 32 + 2 * qint64(t.capacity()); }

// What a file read takes in memory, near enough: its rows and their texts.
qint64 memoria_risultati(const vm::archivi::FileRisultati& f) {
    qint64 m = qint64(sizeof f) + memoria_testo(f.file) + memoria_testo(f.serie) + memoria_testo(f.stagione) +
               qint64(f.numeri_riga.capacity()) * qint64(sizeof(int));
    for (const auto& p : f.partite)
        m += qint64(sizeof p) + memoria_testo(p.casa) + memoria_testo(p.fuori) + memoria_testo(p.pt_casa) + memoria_testo(p.pt_fuori) +
             memoria_testo(p.ft_casa) + memoria_testo(p.ft_fuori);
    for (const auto& p : f.partite_coppa) {
        m += qint64(sizeof p);
        for (const QString& t : p.testo) m += memoria_testo(t);
    }
    for (const auto& r : f.righe_gp)
        m += qint64(sizeof r) + memoria_testo(r.gpn) + memoria_testo(r.circuito) + memoria_testo(r.pilota) + memoria_testo(r.team) +
             memoria_testo(r.pos_p) + memoria_testo(r.pos_a);
    return m;
}

// A source's file, read and checked as it arrives as a file of the import is (named by its
// address): the run keeps its rows only, within memoria_massima_corsa for all its files, and its
// bytes go at once.
void leggi_arrivato(ScaricaFonti::Stato& s, EsitoFonte& f, QByteArray corpo) {
    CorsaFonti& c = s.corsa;
    // More matches than a file of results holds: left out as a file too large is.
    if (const QString oltre = vm::archivi::oltre_i_limiti(corpo); !oltre.isEmpty()) {
        f.stato = StatoFonte::guasto;
        f.perche = lingua::traduci(oltre);
        return;
    }
    try {
        vm::archivi::FileRisultati dati = vm::archivi::leggi_risultati_scaricati(f.indirizzo, corpo);
        corpo = {};
        const qint64 peso = memoria_risultati(dati);
        if (s.tenuti + peso > memoria_massima_corsa) {
            static_assert(memoria_massima_corsa == 64 * 1024 * 1024, "the message says the limit");
            f.stato = StatoFonte::guasto;
            f.perche = lingua::traduci(QStringLiteral("I risultati letti in questa esecuzione superano il limite di 64 MiB"));
            return;
        }
        s.tenuti += peso;
        f.ricevuta = true;
        f.file = int(c.file.size());
        c.file << vm::archivi::FileDaImportare{std::move(dati), {f.fonte.serie, f.fonte.stagione, {}, {}}};
    } catch (const ErroreArchivio& e) {
        f.stato = StatoFonte::guasto;
        f.ricevuta = true;
        f.perche = testo_errore(e);
        c.errore += (c.errore.isEmpty() ? QString() : QStringLiteral("\n")) + f.perche;
    }
}

// Plans the files read as one import run (unless the run's owner plans them later), then hands
// the run over.
void concludi(const StatoPtr& s) {
    CorsaFonti& c = s->corsa;
    c.annullata = s->annullata;
    if (s->scadenza) s->scadenza->stop();
    if (s->pianifica) pianifica_corsa(s->cartella, c);
    s->corrente = {};
    s->tenuti = 0;
    s->in_corso = false;
    CorsaFonti fine = std::move(s->corsa);
    s->corsa = {};
    auto fatto = std::move(s->fatto);
    s->fatto = {};
    if (fatto) fatto(std::move(fine));
}

// Why a source was left out when the run's time was over.
QString non_scaricata_in_tempo() {
    const int secondi = durata_massima_corsa();
    return secondi % 60 == 0
               ? lingua::traduci(QStringLiteral("Non scaricata entro il limite di %1 minuti dell'esecuzione")).arg(secondi / 60)
               : lingua::traduci(QStringLiteral("Non scaricata entro il limite di %1 secondi dell'esecuzione")).arg(secondi);
}

// An answer that refuses the request itself (a bad request, one too large, headers too large):
// the validator sent may be the cause.
bool richiesta_rifiutata(const RispostaHttp& r) { return r.codice == 400 || r.codice == 413 || r.codice == 431; }

void prossima(const StatoPtr& s);

// Fetches the run's source `i` with `validatore`; refused as a request, it is fetched once more
// without one.
void scarica_fonte(const StatoPtr& s, qsizetype i, const agg::Validatore& validatore) {
    std::weak_ptr<ScaricaFonti::Stato> debole = s;
    const bool condizionale = !validatore.vuoto();
    auto risposta = [debole, i, condizionale](RispostaHttp r) {
        const StatoPtr run = debole.lock();
        if (!run) return;
        if (condizionale && richiesta_rifiutata(r) && !run->annullata && !run->scaduta) {
            scarica_fonte(run, i, {});
            return;
        }
        EsitoFonte& f = run->corsa.fonti[i];
        if (run->scaduta && r.annullata) {
            f.stato = StatoFonte::guasto;
            f.perche = non_scaricata_in_tempo();
        } else if (r.non_cambiata) {
            f.stato = StatoFonte::invariata;
        } else if (r.ricevuta) {
            f.stato = StatoFonte::scaricata;
            f.nuovo = {r.etag, r.modificato};
            leggi_arrivato(*run, f, std::move(r.corpo));
        } else {
            f.stato = StatoFonte::guasto;
            f.perche = perche_non_scaricato(r);
        }
        // A copy: the owner may end the run from it.
        if (const auto avanzamento = run->avanzamento) avanzamento(int(i + 1), int(run->fonti.size()));
        prossima(run);
    };
    s->corrente = Scaricamento(richiesta_fonte(s->corsa.fonti[i].indirizzo, validatore), std::move(risposta));
}

void prossima(const StatoPtr& s) {
    for (qsizetype i = s->corsa.fonti.size(); !s->annullata && i < s->fonti.size(); ++i) {
        EsitoFonte e;
        e.fonte = s->fonti[i];
        e.indirizzo = agg::indirizzo_fonte(e.fonte, s->oggi);
        if (s->scaduta) {
            e.perche = non_scaricata_in_tempo();
            s->corsa.fonti << e;
            continue;
        }
        s->corsa.fonti << e;
        scarica_fonte(s, i, s->validatori.value(fmt::indirizzo_mostrato(e.indirizzo)));
        return;
    }
    concludi(s);
}

} // namespace

void ScaricaFonti::avvia(const QList<agg::Fonte>& fonti, const QDate& oggi, std::function<void(CorsaFonti)> fatto,
                         std::function<void(int, int)> avanzamento) {
    if (stato_->in_corso) return;
    Stato& s = *stato_;
    s.in_corso = true;
    s.annullata = false;
    s.fonti = fonti;
    s.oggi = oggi;
    s.validatori = agg::leggi_validatori(s.cartella);
    s.tenuti = 0;
    s.corsa = {};
    s.fatto = std::move(fatto);
    s.avanzamento = std::move(avanzamento);
    std::weak_ptr<Stato> debole = stato_;
    // The run's time over: the download under way ends (its source left out), and so do the rest.
    s.scaduta = false;
    s.scadenza = std::make_unique<QTimer>();
    s.scadenza->setSingleShot(true);
    QObject::connect(s.scadenza.get(), &QTimer::timeout, [debole] {
        // Out of the timer's own signal: the run may end, and its timer go, from the stop.
        QTimer::singleShot(0, [debole] {
            const StatoPtr run = debole.lock();
            if (!run || !run->in_corso) return;
            run->scaduta = true;
            run->corrente.ferma();
        });
    });
    s.scadenza->start(std::chrono::seconds(durata_massima_corsa()));
    // Always from the event loop, never inside this call.
    QTimer::singleShot(0, [debole] {
        if (const StatoPtr run = debole.lock()) prossima(run);
    });
}

CorsaFonti scarica_fonti_e_attendi(const QString& cartella_programma, const QList<agg::Fonte>& fonti, const QDate& oggi,
                                   bool pianifica) {
    CorsaFonti out;
    QEventLoop ciclo;
    bool finito = false;
    ScaricaFonti run(cartella_programma, pianifica);
    run.avvia(fonti, oggi, [&](CorsaFonti c) {
        out = std::move(c);
        finito = true;
        ciclo.quit();
    });
    if (!finito) ciclo.exec();
    return out;
}

vm::archivi::EsitoImportazione importa_fonti(const QString& cartella_programma, const CorsaFonti& corsa,
                                             const std::function<void(int, int)>& avanzamento) {
    vm::archivi::EsitoImportazione esito;
    if (!corsa.pronta()) {
        esito.errore = corsa.annullata ? lingua::traduci(QStringLiteral("Scaricamento annullato")) : corsa.errore;
        return esito;
    }
    // Only the files that change something: a file as stored is not written again, nor one whose
    // archive was changed meanwhile.
    QSet<int> lasciati;
    for (const EsitoFonte& f : corsa.fonti)
        if (!f.lasciato.isEmpty()) lasciati.insert(f.file);
    QList<vm::archivi::FileDaImportare> da_scrivere;
    for (qsizetype i = 0; i < corsa.file.size(); ++i) {
        if (lasciati.contains(int(i))) continue;
        const vm::archivi::PianoFile* p = i < corsa.piano.piani.size() ? &corsa.piano.piani[i] : nullptr;
        if (!p || p->modifiche() > 0 || p->archivio.isEmpty() || !corsa.file[i].scelte.prendi_file.isEmpty())
            da_scrivere << corsa.file[i];
    }
    if (!da_scrivere.isEmpty()) {
        const vm::archivi::NomiRicordati ricordati = vm::archivi::leggi_nomi_importati(fs::path(cartella_programma.toStdString()));
        if (!ricordati.ok()) {
            esito.errore = ricordati.errore;
            return esito;
        }
        esito = vm::archivi::importa_risultati(cartella_archivi(), da_scrivere, ricordati.nomi, avanzamento);
        if (!esito.ok()) return esito;
    }
    // What went in (or was already there) is not asked for whole again. Should the validators
    // not be written, the next run fetches those files whole and finds nothing new in them.
    agg::Validatori validatori = agg::leggi_validatori(cartella_programma);
    for (const EsitoFonte& f : corsa.fonti) {
        if (f.stato != StatoFonte::scaricata || !f.lasciato.isEmpty()) continue;
        if (f.nuovo.vuoto()) validatori.remove(fmt::indirizzo_mostrato(f.indirizzo));
        else validatori.insert(fmt::indirizzo_mostrato(f.indirizzo), f.nuovo);
    }
    agg::scrivi_validatori(cartella_programma, validatori);
    return esito;
}

QByteArray scarica_indirizzo(const QUrl& indirizzo, QString* errore) {
    RispostaHttp risposta;
    QEventLoop ciclo;
    bool finito = false;
    scarica(richiesta_fonte(indirizzo, {}), [&](RispostaHttp r) {
        risposta = std::move(r);
        finito = true;
        ciclo.quit();
    });
    if (!finito) ciclo.exec();
    if (!risposta.ricevuta) {
        if (errore) *errore = risposta.non_cambiata ? lingua::traduci(QStringLiteral("Nessuna risposta dal server")) : perche_non_scaricato(risposta);
        return {};
    }
    return risposta.corpo;
}

vm::archivi::ScaricaIndirizzo scaricatore_importazione() {
    return [](const QUrl& indirizzo) {
        QString errore;
        QByteArray corpo = scarica_indirizzo(indirizzo, &errore);
        if (!errore.isEmpty())
            throw ErroreArchivio(QStringLiteral("Impossibile scaricare il file dei risultati"),
                                 fmt::indirizzo_mostrato(indirizzo) + QStringLiteral(": ") + errore);
        return corpo;
    };
}

bool chiede_aggiornamento_fonti(const QStringList& argomenti) { return argomenti.contains(QStringLiteral("--aggiorna-fonti")); }

int aggiorna_fonti_da_riga_comando(const QString& cartella_programma, const QStringList&, QTextStream& out, QTextStream& err) {
    vm::archivi::parla_come_la_cartella(cartella_programma);
    // Settings that cannot be read leave the downloads their own time limits: said, the run goes
    // on and ends 1.
    const QString impostazioni = vm::archivi::impostazioni_non_lette();
    if (!impostazioni.isEmpty()) err << impostazioni << '\n';
    const agg::ElencoFonti elenco = agg::leggi_file_fonti(cartella_programma);
    if (!elenco.ok()) {
        for (const QString& e : elenco.errori) err << agg::nome_file_fonti << ", " << vm::archivi::stampabile(e) << '\n';
        return 1;
    }
    if (elenco.fonti.isEmpty()) {
        out << lingua::traduci(QStringLiteral("Nessuna fonte nell'elenco")) << ": "
            << vm::archivi::stampabile(QDir(cartella_programma).filePath(QString::fromLatin1(agg::nome_file_fonti))) << '\n';
        return impostazioni.isEmpty() ? 0 : 1;
    }
    // Why the folder's lock was not taken, said; the exit status it makes.
    const auto rifiutata = [&](const shell::CartellaBloccata& perche) {
        err << vm::archivi::perche_bloccata(perche, cartella_programma) << ": " << vm::archivi::stampabile(cartella_programma);
        const bool altro = vm::archivi::bloccata_da_un_altro(perche);
        if (altro) err << ". " << lingua::traduci(QStringLiteral("Le fonti saranno scaricate alla prossima esecuzione."));
        err << '\n';
        return altro ? uscita_cartella_in_uso : 1;
    };
    // A folder held as the run begins (or that cannot be written) is not fetched for.
    // Fetched without the folder's lock: the program can be started meanwhile, and what it
    // changes is told by the archives' state as the fetch begins, taken while the probe still
    // holds the locks (no write of the program falls between the state and the fetch unseen).
    vm::archivi::StatoArchivi all_inizio;
    if (const auto prova = shell::blocca_cartella_per_le_fonti(cartella_programma, std::chrono::milliseconds(0)); !prova) {
        out.flush();
        return rifiutata(prova.perche);
    } else {
        // What safe saves of ended processes left, as a start sweeps it: while the probe holds the
        // folder's lock, and only theirs, so that a program that works in the folder meanwhile
        // (the run fetches without its lock) keeps its own.
        shell::spazza_salvataggi_interrotti();
        all_inizio = vm::archivi::stato_archivi(cartella_archivi());
    }
    CorsaFonti corsa = scarica_fonti_e_attendi(cartella_programma, elenco.fonti, QDate::currentDate(), false);

    // The lock only to plan and write, against the archives as they are now.
    vm::archivi::EsitoImportazione esito;
    QString non_scritti;  // why the files fetched were not written, when the folder refused them
    int uscita = 0;
    if (const auto blocco = shell::blocca_cartella_per_le_fonti(cartella_programma)) {
        std::error_code ec;
        fs::create_directories(cartella_archivi(), ec);
        vm::archivi::recupera_archivi(cartella_archivi());
        pianifica_corsa(cartella_programma, corsa);
        lascia_i_cambiati(corsa, all_inizio);
        if (corsa.pronta()) esito = importa_fonti(cartella_programma, corsa);
    } else {
        non_scritti = vm::archivi::perche_bloccata(blocco.perche, cartella_programma);
        uscita = rifiutata(blocco.perche);
    }
    // A write that failed: its first line names the file and why.
    if (!esito.ok()) non_scritti = esito.errore.section(u'\n', 0, 0);

    // One line per source, in the list's order.
    QHash<QString, vm::archivi::PianoFile> scritti;  // by the file's name (its address)
    for (const vm::archivi::PianoFile& p : esito.scritti) scritti.insert(p.dati.file, p);
    bool tutte = true;
    for (const EsitoFonte& f : corsa.fonti) {
        out << vm::archivi::stampabile(fmt::indirizzo_mostrato(f.indirizzo)) << ": ";
        if (f.stato == StatoFonte::guasto) {
            tutte = false;
            out << lingua::traduci(QStringLiteral("errore")) << ": " << vm::archivi::stampabile(f.perche) << '\n';
            continue;
        }
        const QString nome = f.file >= 0 ? corsa.file[f.file].dati.file : QString();
        if (!f.lasciato.isEmpty()) {
            out << lingua::traduci(QStringLiteral("scaricata ma non scritta")) << ": "
                << lingua::traduci(QStringLiteral("l'archivio %1 è stato cambiato durante lo scaricamento ed è lasciato com'è; la fonte "
                                                  "sarà scaricata di nuovo alla prossima esecuzione"))
                       .arg(f.lasciato)
                << '\n';
            continue;
        }
        if (f.stato == StatoFonte::scaricata && !scritti.contains(nome)) {
            if (!non_scritti.isEmpty()) {
                // The file whose write failed is named by the line itself.
                const QString perche = non_scritti.startsWith(nome + QStringLiteral(": ")) ? non_scritti.mid(nome.size() + 2) : non_scritti;
                out << lingua::traduci(QStringLiteral("scaricata ma non scritta")) << ": " << vm::archivi::stampabile(perche) << '\n';
            }
            else if (!corsa.pronta()) out << lingua::traduci(QStringLiteral("non importata")) << '\n';
            else out << lingua::traduci(QStringLiteral("invariata")) << '\n';
            continue;
        }
        if (f.stato == StatoFonte::invariata) {
            out << lingua::traduci(QStringLiteral("invariata")) << '\n';
            continue;
        }
        const vm::archivi::PianoFile& p = scritti[nome];
        out << vm::archivi::stampabile(p.serie) << ' ' << vm::archivi::stampabile(p.stagione) << " -> " << p.archivio << ": "
            << lingua::traduci(QStringLiteral("partite aggiunte")) << ' ' << p.partite_nuove << ", "
            << lingua::traduci(QStringLiteral("risultati completati")) << ' ' << p.risultati_completati;
        if (p.date_cambiate > 0) out << ", " << lingua::traduci(QStringLiteral("date cambiate")) << ' ' << p.date_cambiate;
        out << '\n';
    }
    out.flush();
    if (uscita != 0) return uscita;
    if (!corsa.pronta()) {
        err << vm::archivi::messaggio_stampabile(corsa.errore) << '\n' << lingua::traduci(QStringLiteral("Nessun file importato")) << '\n';
        return 1;
    }
    if (!esito.ok()) {
        err << vm::archivi::messaggio_stampabile(esito.errore) << '\n';
        return 1;
    }
    if (!esito.liste.isEmpty()) {
        err << lingua::traduci(QStringLiteral("Impossibile aggiornare gli elenchi degli archivi")) << ": " << esito.liste.join(", ") << '\n';
        return 1;
    }
    return tutte && impostazioni.isEmpty() ? 0 : 1;
}

} // namespace vm::ui::aggiornamento
