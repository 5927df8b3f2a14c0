#include "cli/Cli.h"

#include <variant>

#include "cli/Dial.h"
#include "cli/Options.h"
#include "cli/Precise.h"
#include "cli/TableModel.h"
#include "cli/TableWriter.h"

#ifndef VELMIRA_VERSION
#error "VELMIRA_VERSION must be defined by the build"
#endif

namespace velmira::cli {
namespace {

// What --help prints.
constexpr std::string_view kHelp = R"(Uso: velmira-cli LUOGO GIORNO [ORA] [--format FORMATO]

Stampa ciò che la finestra principale di Velmira mostra dopo «AVVIA»: i valori
del giorno e, per ogni ora indicata, i sette sistemi orari, con gli stessi
calcoli e gli stessi titoli. Con intervalli di date e griglie di luoghi stampa
una tabella, una riga per luogo, giorno e ora, man mano che la calcola. Non
legge né scrive il file dei dati salvati.

Luogo (i due testi sono letti come le caselle della finestra: conta il numero
all'inizio del testo, con «.» come separatore decimale):
  --lat TESTO          latitudine in gradi, positiva a nord
                         esempio: --lat 45.5
  --lon-diff TESTO     longitudine del luogo meno quella del meridiano del fuso,
                       in gradi, positiva a est
                         esempio: --lon-diff -2.3
  --lon GRADI          longitudine del luogo, positiva a est, con --tz: la
                       differenza è presa dal meridiano dell'ora solare del fuso
                       (il suo scarto da UT senza l'ora legale, per 15 gradi,
                       quello in vigore il primo giorno; con --day, oggi)
                         esempio: --lon 12.48 --tz Europe/Rome
  --tz FUSO            un fuso orario della banca dati IANA, con --lon; o, come
                       in TZ, una regola POSIX o il percorso di un file di fuso
                         esempio: --tz Europe/Rome
                         esempio: --tz CET-1CEST,M3.5.0,M10.5.0/3

Griglie di luoghi (numeri con «.» come separatore decimale; il valore i-esimo è
DA + i × PASSO, e A è compreso se un passo vi arriva):
  --lat-from DA --lat-to A --lat-step PASSO
                       latitudini da DA ad A
                         esempio: --lat-from 30 --lat-to 69.6 --lat-step 0.4
  --lon-diff-from DA --lon-diff-to A --lon-diff-step PASSO
                       differenze di longitudine da DA ad A
                         esempio: --lon-diff-from -5 --lon-diff-to 5 --lon-diff-step 2.5

Giorno (uno solo):
  --day ETICHETTA      un giorno dell'elenco della finestra, scritto esattamente
                         esempio: --day 21-GIU
  --date AAAA-MM-GG    una data del calendario (il 29 febbraio non è nell'elenco,
                       ma c'è con --model ephemeris)
                         esempio: --date 2026-06-21
  --now                la data di oggi e l'ora attuale (l'ora solo se non è
                       data con --time o con --from, --to e --step)
                         esempio: --now
  --date-from AAAA-MM-GG --date-to AAAA-MM-GG
                       ogni giorno dal primo all'ultimo, compresi, anche di anni
                       diversi; il 29 febbraio è saltato, con un avviso
                         esempio: --date-from 2026-01-01 --date-to 2026-12-31

Ora (una sola scelta; senza, solo i valori del giorno):
  --time ORA           un'ora dell'orologio, letta come la legge la finestra
                         esempio: --time 9:04:05
  --from ORA           prima ora di una tabella, H:MM:SS o HH:MM:SS
                         esempio: --from 04:00:00
  --to ORA             ultima ora, compresa se un passo vi arriva; non prima
                       di --from (la tabella non passa la mezzanotte)
                         esempio: --to 21:00:00
  --step SECONDI       passo della tabella in secondi, un intero positivo
                         esempio: --step 900

Modello:
  --model MODELLO      table (predefinito): la tabella e le formule della
                       finestra; ephemeris: le effemeridi (ERFA) per una data
                       del calendario, anche il 29 febbraio, e un luogo dato
                       con --lat, --lon e --tz (non --day né --lon-diff)
                         esempio: --model ephemeris
  --horizon ORIZZONTE  solo con --model ephemeris: almanac (predefinito), il
                       bordo superiore del Sole con 34' di rifrazione, come
                       negli almanacchi; geometric, il centro del Sole
                       sull'orizzonte matematico, come per le meridiane
                         esempio: --horizon geometric

Con --model ephemeris, --time e le ore di --from e --to sono quelle degli
orologi del fuso quel giorno, ora legale compresa; --now è l'istante attuale
come lo mostrano gli orologi del fuso. Un'ora che il passaggio all'ora legale
salta, o che il ritorno all'ora solare ripete, è rifiutata con --time per una
data; in un intervallo non ha riga, con un avviso. Alba, transito e tramonto
sono in ora media del fuso, senza l'ora legale, come Ora SOLARE MEDIA del FUSO.
Una data che gli orologi del fuso saltano intera (Pacific/Apia, 2011-12-30) è
rifiutata con --date; in un intervallo non ha righe, con un avviso.
La latitudine è un numero da -90 a 90, la longitudine da -180 a 180.

L'ora solare di un fuso è quella che la banca dati dichiara nella sua fonte,
/usr/share/zoneinfo/tzdata.zi (il pacchetto tzdata di Debian); dove quel file
manca è dedotta dai soli file dei fusi, e in alcuni fusi e periodi (Namibia dal
2017, Moldavia sovietica, Indiana nel 2006) risulta di un'ora diversa. A
Dublino e a Casablanca l'ora solare è la più bassa delle due dell'anno.

Uscita:
  --format FORMATO     text (predefinito), csv o json
                         esempio: --format csv
  --sun                in csv, tre colonne in più per ogni riga con un'ora:
                       hour_angle, l'angolo orario del Sole (da -180 a 180
                       gradi, 15 gradi l'ora dal mezzogiorno vero, positivo
                       verso ovest, il pomeriggio); altitude, l'altezza del
                       centro del Sole sull'orizzonte geometrico, senza
                       rifrazione; azimuth, contato da SUD, positivo verso
                       OVEST, come per le meridiane (-90 est, 90 ovest).
                       Non con il formato text; in json ci sono sempre,
                       dentro "values"
                         esempio: --format csv --sun
  --help               mostra questo aiuto
  --version            mostra la versione

Le righe di una tabella vanno per latitudine, poi per differenza di longitudine,
giorno e ora; sono al più 100000000.

Esempi:
  velmira-cli --lat 45 --lon-diff 0 --day 21-GIU --time 12:00:00
  velmira-cli --lat 45 --lon-diff 0 --date 2026-06-21 --from 04:00:00 --to 21:00:00 --step 900 --format csv
  velmira-cli --lat 41.9 --lon-diff 0.5 --now --format json
  velmira-cli --lat-from 30 --lat-to 69.6 --lat-step 0.4 --lon-diff 0 --date-from 2026-01-01 --date-to 2026-12-31 --format csv
  velmira-cli --lat 41.9 --lon 12.48 --tz Europe/Rome --date 2026-03-21 --from 06:00:00 --to 18:00:00 --step 3600
  velmira-cli --model ephemeris --lat 41.9 --lon 12.48 --tz Europe/Rome --date 2026-06-21 --time 12:00:00
  velmira-cli --model ephemeris --horizon geometric --lat 78.22 --lon 15.65 --tz Arctic/Longyearbyen --date-from 2028-02-28 --date-to 2028-03-01 --format csv

Stato di uscita: 0 riuscito (anche quando chi legge l'uscita la chiude prima
della fine), 1 errore del calcolo (un numero fuori dell'intervallo ammesso) o
uscita che non si può scrivere, 2 argomenti non validi.
)";

}  // namespace

std::string HelpText() { return std::string(kHelp) + DialHelpSummary(); }

std::string VersionText() { return std::string(kProgram) + " " + VELMIRA_VERSION + "\n"; }

int Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    if (!args.empty() && args[0] == "dial") return RunDial(args.subspan(1), now, out, err);
    ParseResult parsed = ParseArguments(args);
    switch (parsed.kind) {
        case ParseResult::Kind::Help: return Written(out.Write(HelpText()), out, err);
        case ParseResult::Kind::Version: return Written(out.Write(VersionText()), out, err);
        case ParseResult::Kind::Invalid: return Refused(err, kExitBadInput, parsed.message);
        case ParseResult::Kind::Run: break;
    }
    Options& options = parsed.options;
    auto planned = options.model == Model::Ephemeris ? PlanEphemerisModel(options, now) : PlanTableModel(options, now);
    if (const auto* refusal = std::get_if<Refusal>(&planned)) return Refused(err, refusal->status, refusal->message);
    ModelRun& run = std::get<ModelRun>(planned);
    return WriteTable(run.plan, *run.source, out, err);
}

RunOutput Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now) {
    StringSink out, err;
    RunOutput result;
    result.status = Run(args, now, out, err);
    result.out = std::move(out.text);
    result.err = std::move(err.text);
    return result;
}

}  // namespace velmira::cli
