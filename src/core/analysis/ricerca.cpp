#include "core/analysis/ricerca.h"

#include "core/analysis/contatori.h"
#include "core/analysis/giornata.h"
#include "core/analysis/ricerca_coppe.h"
#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/elenco.h"
#include "core/fili/su_fili.h"
#include "core/db/database.h"
#include "core/translation/traduci.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vm::analisi {

namespace fs = std::filesystem;

QString EsitoRicerca::riepilogo_errori() const {
    QStringList righe;
    for (const auto& e : errori)
        righe << (e.dettaglio.isEmpty() ? lingua::traduci(e.testo) : lingua::traduci(e.testo) + ": " + e.dettaglio);
    return righe.join('\n');
}

namespace {

// Thrown from the progress of a walk when the caller cancels; not a std::exception, so that no
// reader of an archive takes it for a read failure.
struct Annullata {};

// The matches under examination of one season archive, in calendario order.
struct Elenco {
    bool giornata_trovata = false;
    QList<PartitaAnalizzata> partite;
};

// A listed slot: both teams present (a slot without teams holds no match).
std::optional<PartitaAnalizzata> slot_elencato(const db::Row& riga, int m) {
    using namespace campionato;
    if (col_primo_fuori(m) >= riga.size()) return std::nullopt;
    const auto testo = [&](int c) { return testo_campo(riga[c]); };
    PartitaAnalizzata p;
    p.casa = testo(col_casa(m));
    p.fuori = testo(col_fuori(m));
    if (p.casa.trimmed().isEmpty() || p.fuori.trimmed().isEmpty()) return std::nullopt;
    p.gol_casa = gol(testo(col_finale_casa(m)));
    p.gol_fuori = gol(testo(col_finale_fuori(m)));
    p.gol_casa_pt = gol(testo(col_primo_casa(m)));
    p.gol_fuori_pt = gol(testo(col_primo_fuori(m)));
    return p;
}

int numero_giornata(const db::Row& riga) {
    bool ok = false;
    const int n = riga.size() > 1 ? riga[1].toString().trimmed().toInt(&ok) : 0;
    return ok ? n : 0;
}

// The slots of match day `giornata` (the first calendario row of that number), or, with a valid
// `dal`, every slot dated from `dal` to `giorni` days after it, row by row.
Elenco elenca_partite(const CalendarioLetto& calendario, int slot, int giornata, QDate dal, int giorni) {
    Elenco e;
    const std::vector<int> colonna_data = colonne_data(calendario.campi, slot);
    const QDate al = dal.isValid() ? dal.addDays(std::clamp(giorni, 0, 6)) : QDate();
    for (const auto& riga : calendario.righe) {
        const int numero = numero_giornata(riga);
        if (!dal.isValid() && numero != giornata) continue;
        e.giornata_trovata = true;
        for (int m = 1; m <= slot; ++m) {
            if (dal.isValid()) {
                const int c = colonna_data[size_t(m)];
                const QDate d = c < 0 || c >= riga.size() ? QDate() : data_campo(riga[c]);
                if (!d.isValid() || d < dal || d > al) continue;
            }
            if (auto p = slot_elencato(riga, m)) {
                p->giornata = numero;
                e.partite << *p;
            }
        }
        if (!dal.isValid()) break;
    }
    return e;
}

// Hands over another source's matches and keeps them, so that the goal table takes exactly the
// matches the counters took.
class SorgenteRegistrata : public SorgentePartite {
public:
    SorgenteRegistrata(SorgentePartite& origine, bool totale_reale) : origine_(origine), totale_reale_(totale_reale) {}
    QList<PartitaPassata> partite() override { return lette = origine_.partite(); }
    int totale_avanzamento(const QList<PartitaPassata>& p) const override {
        return totale_reale_ ? int(p.size()) : origine_.totale_avanzamento(p);
    }
    QList<PartitaPassata> lette;

private:
    SorgentePartite& origine_;
    bool totale_reale_;
};

void aggiungi_a_tabella_gol(TabellaGol& tabella, const QList<PartitaPassata>& partite) {
    for (const auto& p : partite) {
        const auto gh = campionato::gol(p.gol_casa), ga = campionato::gol(p.gol_fuori);
        if (gh && ga) tabella.append({p.casa, p.fuori, *gh, *ga});
    }
}

// Runs lavoro(0) .. lavoro(n - 1), each once, on up to `fili` threads, this one among them (fewer
// when the system makes no more); the indexes are taken in increasing order. An exception of lavoro(i) is thrown here once every
// index is done (the one of the lowest index when several threw).
template <class Lavoro>
void in_parallelo(int n, int fili, Lavoro&& lavoro) {
    std::vector<std::exception_ptr> errori(size_t(std::max(0, n)));
    std::atomic_int prossimo{0};
    const auto lavora = [&] {
        for (int i = prossimo++; i < n; i = prossimo++) {
            try {
                lavoro(i);
            } catch (...) {
                errori[size_t(i)] = std::current_exception();
            }
        }
    };
    vm::fili::su_fili(std::size_t(std::max(1, std::min(n, fili))), lavora);
    for (const auto& e : errori)
        if (e) std::rethrow_exception(e);
}

// What the search of one championship adds to the result, in the order it met it.
struct EsitoCampionato {
    QList<PartitaAnalizzata> partite;
    QList<ErroreRicerca> errori;
};

// The championships are searched side by side, each on its own archives; their matches and
// failures are joined afterwards in the order of the championships, so the result is the one a
// search of one championship after another gives. Progress counts the passes done by all of
// them and names the first championship not yet done.
class Ricerca {
public:
    Ricerca(const fs::path& cartella, const SceltaAnalisi& scelta, const ControlloRicerca& controllo)
        : cartella_(cartella), scelta_(scelta), controllo_(controllo), handicap_(handicap_contatori(cartella)) {}

    EsitoRicerca esegui() {
        if (scelta_.stagione_a < scelta_.stagione_da) {
            esito_.stato = EsitoRicerca::intervallo_non_valido;
            esito_.errori << ErroreRicerca{QString::fromUtf8(testo_intervallo_non_valido), {}};
            return esito_;
        }
        if (scelta_.per_data && !scelta_.data.isValid()) {
            esito_.errori << ErroreRicerca{lingua::da_tradurre("Data di analisi non valida"), {}};
            return esito_;
        }
        if (controllo_.fase) controllo_.fase(FaseRicerca::archivi);
        for (int k = 0; k < numero_campionati; ++k)
            if (scelta_.campionati[k].spuntato) {
                Scheda s;
                s.numero = k;
                s.descrizione = scheda_campionato(k)->nome_completo;
                schede_.push_back(s);
            }
        passate_totali_ = int(schede_.size() * scelta_.ordinali().size());
        conteggi_ = std::vector<Conteggio>(schede_.size());
        std::vector<EsitoCampionato> esiti(schede_.size());
        try {
            in_parallelo(int(schede_.size()), fili_ricerca(), [&](int i) {
                if (annullata_) throw Annullata{};
                esiti[size_t(i)] = campionato(i);
            });
        } catch (const Annullata&) {
            esito_ = {};
            esito_.stato = EsitoRicerca::annullata;
            return esito_;
        }
        for (const auto& e : esiti) {
            esito_.partite << e.partite;
            esito_.errori << e.errori;
        }
        if (scelta_.coppe) cerca_coppe_scelte(cartella_, scelta_.stagione_coppe, scelta_.partite_coppa, esito_);
        filtra_partite(esito_.partite, scelta_.solo_senza_risultato, scelta_.solo_con_risultato);
        return esito_;
    }

private:
    // A ticked championship.
    struct Scheda {
        int numero = 0;
        QString descrizione;
    };
    // How far its search went: thousandths of its passes (each on a cache line of its own: the
    // threads update theirs at every match).
    struct alignas(64) Conteggio {
        std::atomic_int fatte{0};
        std::atomic_bool finita{false};
    };

    int fili_ricerca() const {
        return controllo_.fili > 0 ? controllo_.fili : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    }

    // Championship i (of schede_) at `fatte` thousandths of its passes, where the search stops
    // when the caller cancels; once it is done (finita) it counts whole, even where its passes
    // ended early or took fewer matches than a season holds, and the report names the
    // championship after it (itself, when it was the last). The last report of a search is therefore always full.
    // The counts are kept without a lock, so that the threads walking their archives (a report for
    // each match) never wait for one another: a report asked while another thread makes one is
    // left out (the next one tells both), except a championship's end, which waits its turn.
    void avanza(int i, int fatte, bool finita = false) {
        if (!finita && controllo_.annulla && controllo_.annulla->load()) annullata_ = true;
        if (!finita && annullata_) throw Annullata{};
        Conteggio& conteggio = conteggi_[size_t(i)];
        for (int c = conteggio.fatte.load(); c < fatte && !conteggio.fatte.compare_exchange_weak(c, fatte);) {
        }
        if (finita) conteggio.finita = true;
        if (!controllo_.avanzamento) return;
        std::unique_lock<std::mutex> blocco(mutex_avanzamento_, std::defer_lock);
        if (finita) blocco.lock();
        else if (!blocco.try_lock()) return;
        int somma = 0;
        const Scheda* corrente = nullptr;
        for (size_t k = 0; k < schede_.size(); ++k) {
            somma += conteggi_[k].fatte.load();
            if (!corrente && !conteggi_[k].finita.load()) corrente = &schede_[k];
        }
        controllo_.avanzamento(somma, std::max(1, passate_totali_) * 1000,
                               (corrente ? corrente : &schede_[size_t(i)])->descrizione);
    }

    // Every pass of championship i of schede_; its matches are the result's when its first pass
    // listed them.
    EsitoCampionato campionato(int i) {
        const int k = schede_[size_t(i)].numero;
        const SceltaCampionato& c = scelta_.campionati[k];
        const QString serie = serie_abbr(k);
        EsitoCampionato esito;
        const auto errore = [&esito](const char* testo, const QString& dettaglio) {
            esito.errori << ErroreRicerca{testo, dettaglio};
        };
        QList<PartitaAnalizzata> elencate;
        Contatori contatori;
        TabellaGol tabella_gol;
        const QList<int> ordinali = scelta_.ordinali();
        for (int passata = 0; passata < ordinali.size(); ++passata) {
            const auto avanza_passata = [this, i, passata](int f, int t) {
                const int parte = t > 0 ? std::clamp(f * 1000 / t, 0, 1000) : 0;
                avanza(i, passata * 1000 + parte);
            };
            avanza_passata(0, 1);
            const bool prima = passata == 0;
            const Stagione stagione = ordinali[passata] == 1 ? Stagione::in_corso : Stagione::precedente;
            const QString quale = stagione == Stagione::in_corso ? QStringLiteral("In Corso") : QStringLiteral("Precedente");

            std::optional<ArchivioTrovato> trovato;
            try {
                trovato = trova_nome_campionato(cartella_ / campionato::nome_list_dat, k, stagione, c.ultima_stagione);
            } catch (const std::exception& e) {
                errore(lingua::da_tradurre("Elenco degli archivi illeggibile"), QString::fromLocal8Bit(e.what()));
                break;
            }
            const fs::path archivio = trovato ? percorso_campionato(cartella_, trovato->file) : fs::path();
            std::error_code ec;
            if (archivio.empty() || !fs::exists(archivio, ec)) {
                errore(prima ? lingua::da_tradurre("Archivio della stagione non trovato: campionato non analizzato")
                             : lingua::da_tradurre("Archivio della stagione precedente non trovato: stagione non analizzata"),
                       serie + " (" + quale + ")");
                if (prima) break;
                continue;
            }
            const QString file = trovato->file;
            const int squadre = std::clamp(trovato->squadre, 0, massima_giornata);

            // The season archive of the first pass is read once, for its list and its walk.
            CalendarioLetto calendario;
            if (prima) {
                Elenco e;
                try {
                    calendario = leggi_calendario(archivio);
                    e = elenca_partite(calendario, squadre / 2, c.giornata, scelta_.per_data ? scelta_.data : QDate(),
                                       scelta_.giorni);
                } catch (const std::exception&) {
                    errore(lingua::da_tradurre("Archivio non leggibile: campionato non analizzato"), serie + " (" + file + ")");
                    break;
                }
                if (!e.giornata_trovata) {
                    errore(lingua::da_tradurre("Giornata non presente nell'archivio"),
                           serie + " (" + QString::number(c.giornata) + ")");
                    break;
                }
                for (auto& p : e.partite) {
                    p.campionato = k;
                    p.serie = serie;
                    p.archivio = file;
                    if (!scelta_.per_data) p.giornata = c.giornata;
                    contatori.aggiungi_squadra(p.casa, 1);
                    contatori.aggiungi_squadra(p.fuori, 2);
                }
                elencate = e.partite;
            }

            ParametriCampionato p;
            p.ordinale = prima ? 1 : 2;
            // By date the analysis date bounds the walk, not a match day.
            p.giornata = scelta_.per_data ? massima_giornata : c.giornata;
            p.squadre = p.num_squadre_giornata = squadre;
            p.data_analisi = scelta_.per_data ? scelta_.data : QDate();
            p.partita_in_esame = scelta_.partita_in_esame;
            p.seconda_passata = !prima;
            for (const auto& m : elencate) p.coppie.append({m.casa, m.fuori});
            SorgenteCampionato stagione_archivio(archivio, p, prima ? &calendario : nullptr);
            SorgenteRegistrata registrata(stagione_archivio, scelta_.per_data);
            if (!contatori.percorri(registrata, handicap_, avanza_passata)) {
                errore(lingua::da_tradurre("Archivio non leggibile: stagione non analizzata"), serie + " (" + file + ")");
                continue;
            }
            aggiungi_a_tabella_gol(tabella_gol, registrata.lette);
        }
        avanza(i, int(ordinali.size()) * 1000, /*finita=*/true);

        for (auto& m : elencate) {
            DatiPartita d;
            d.casa = m.casa;
            d.fuori = m.fuori;
            d.frequenze_casa = frequenze_squadra(contatori.record(m.casa, 1), 1, !scelta_.per_data);
            d.frequenze_fuori = frequenze_squadra(contatori.record(m.fuori, 2), 2, !scelta_.per_data);
            d.primo_tempo_disponibile = contatori.primo_tempo_disponibile();
            d.per_data = scelta_.per_data;
            d.partita_in_esame = scelta_.partita_in_esame;
            m.percentuali = percentuali_partita(d, tabella_gol);
            esito.partite << m;
        }
        return esito;
    }

    fs::path cartella_;
    const SceltaAnalisi& scelta_;
    const ControlloRicerca& controllo_;
    const scommessa::Handicap handicap_;
    EsitoRicerca esito_;
    std::vector<Scheda> schede_;
    std::vector<Conteggio> conteggi_;
    int passate_totali_ = 0;
    std::mutex mutex_avanzamento_;
    std::atomic_bool annullata_{false};
};

} // namespace

TestiFase testi_fase(FaseRicerca fase) {
    TestiFase t;
    switch (fase) {
    case FaseRicerca::archivi:
        t.titolo = QString::fromUtf8(lingua::da_tradurre("Acquisizione Dati"));
        t.messaggio = QString::fromUtf8(lingua::da_tradurre("Analisi archivi in corso ..."));
        t.barra_vuota = true;
        break;
    case FaseRicerca::database:
        t.pannello = QString::fromUtf8(lingua::da_tradurre("Creazione Database Scommesse"));
        t.messaggio = QString();
        t.barra_vuota = t.barra_grande_vuota = true;
        break;
    case FaseRicerca::verifica:
        t.titolo = QString::fromUtf8(lingua::da_tradurre("Verifica Campionati"));
        t.messaggio = QString::fromUtf8(lingua::da_tradurre("Elaborazione dati in corso..."));
        t.barra_vuota = true;
        break;
    }
    return t;
}

EsitoRicerca cerca_campionati(const fs::path& cartella_archivi, const SceltaAnalisi& scelta,
                              const ControlloRicerca& controllo) {
    return Ricerca(cartella_archivi, scelta, controllo).esegui();
}

EsitoRicerca ricerca_statistica(const fs::path& cartella_archivi, const SceltaAnalisi& scelta, TabellaSistema& tabella,
                                const fs::path& file_tmp, const ControlloRicerca& controllo) {
    EsitoRicerca esito = cerca_campionati(cartella_archivi, scelta, controllo);
    if (esito.stato != EsitoRicerca::completata) return esito;
    if (controllo.fase) controllo.fase(FaseRicerca::database);
    try {
        tabella.scrivi(file_tmp, esito.partite, [&] {
            if (controllo.fase) controllo.fase(FaseRicerca::verifica);
        });
    } catch (const std::exception& e) {
        tabella.chiudi();
        esito.errori << ErroreRicerca{lingua::da_tradurre("Impossibile scrivere il database della ricerca"),
                                      QString::fromLocal8Bit(e.what())};
    }
    return esito;
}

} // namespace vm::analisi
