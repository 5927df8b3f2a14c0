#include "cli/Cli.h"

#include <optional>

#include "app/Messages.h"
#include "cli/Dial.h"
#include "cli/Displays.h"
#include "cli/Options.h"
#include "cli/Precise.h"
#include "cli/Table.h"
#include "core/DateList.h"
#include "platform/TimeZone.h"

#ifndef VELMIRA_VERSION
#error "VELMIRA_VERSION must be defined by the build"
#endif

namespace velmira::cli {
namespace {

constexpr std::string_view kProgram = "velmira-cli";

int Refused(Sink& err, int status, std::string_view message) {
    Message(err, message);
    return status;
}

// The days of a table, one after another: one day (a label, and its date
// when it has one), or every date of a range but 29 February.
struct DayList {
    std::string_view label;
    std::optional<CalendarDate> date;
    std::optional<CalendarDate> from, to;

    // Calls each(label, date text) for each day, while it returns true.
    template <class Each>
    bool ForEach(Each&& each) const {
        if (!from) return each(label, date ? date->Text() : std::string());
        for (auto days = from->Days(); days <= to->Days(); days += std::chrono::days{1}) {
            const CalendarDate day = CalendarDate::Of(days);
            if (day.IsLeapDay()) continue;
            if (!each(DateLabel(day.month, day.day), day.Text())) return false;
        }
        return true;
    }
};

enum class Outcome { Done, Stopped, Failed };

}  // namespace

std::string HelpText() {
    return R"(Uso: velmira-cli LUOGO GIORNO [ORA] [--format FORMATO]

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
  --tz FUSO            un fuso orario della banca dati IANA, con --lon
                         esempio: --tz Europe/Rome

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
La latitudine è un numero da -90 a 90, la longitudine da -180 a 180.

Uscita:
  --format FORMATO     text (predefinito), csv o json
                         esempio: --format csv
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
)" + DialHelpSummary();
}

void Message(Sink& err, std::string_view message) {
    std::string line;
    line.append(kProgram).append(": ").append(message).append("\n");
    err.Write(line);
}

int Written(Sink::Status status, const Sink& out, Sink& err) {
    if (status == Sink::Status::Failed) {
        err.Write(OutputFailedMessage(out.Error()));
        return kExitFailed;
    }
    return kExitOk;  // written, or the reader has gone: nothing more to say
}

// The standard offset of a zone on a date, taken at its clocks' noon (or,
// should a change of summer time skip or repeat noon, at another hour).
std::optional<int> StandardOffsetOn(std::string_view zone, const CalendarDate& date) {
    for (const double hour : {12.0, 18.0, 6.0}) {
        const ZoneTime time = ZoneClockToUtc(zone, date.year, date.month, date.day, hour * 3600);
        if (time.Status == ZoneStatus::Ok) return time.StandardOffsetSeconds;
        if (time.Status == ZoneStatus::UnknownZone) return std::nullopt;
    }
    return std::nullopt;
}

// The longitude difference of a longitude from the meridian of a zone's
// standard time, 15 degrees to the hour (240 seconds of time to the
// degree), in decimal: exact for an offset of a whole number of 3 seconds
// (every zone's today), to the nearest billionth of a degree otherwise.
std::string LongitudeDiffText(Decimal longitude, int offsetSeconds) {
    constexpr int kDecimals = 9;
    const std::int64_t offset = ScaledTo(Decimal{offsetSeconds, 0}, kDecimals);
    const std::int64_t meridian = (offset + (offset < 0 ? -120 : 120)) / 240;  // rounded half away from zero
    return ShortDecimalText(Decimal{ScaledTo(longitude, kDecimals) - meridian, kDecimals});
}

std::string UnknownZoneMessage(std::string_view zone) {
    return "--tz: " + Shown(zone) + " non è un fuso orario della banca dati IANA del sistema (per esempio Europe/Rome)";
}

std::string OutputFailedMessage(int error) {
    std::string message = std::string(kProgram) + ": impossibile scrivere sullo standard output";
    if (error != 0) message += ": " + messages::DescribeFileError(error);
    return message + "\n";
}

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
    if (options.model == Model::Ephemeris) return RunPrecise(options, now, out, err);
    const bool hasTime = options.time || options.range || options.now;

    // Today, read once: for --now, and for the zone's offset of a --day.
    std::optional<CalendarDate> today;
    std::string todayTime;
    if (options.now || (options.longitude && !options.date && !options.dateFrom)) {
        const LocalNow reading = now();
        if (options.now && reading.month == 2 && reading.day == 29) {
            return Refused(err, kExitBadInput,
                           "--now: oggi è il 29 febbraio, che non è nell'elenco dei giorni: "
                           "usare --day 28-FEB oppure --day 01-MAR");
        }
        const bool needsClock = options.now && !options.time && !options.range;
        if (DateLabel(reading.month, reading.day).empty() || (needsClock && !IsPlausibleClockText(reading.timeText))) {
            return Refused(err, kExitFailed, "--now: impossibile leggere la data e l'ora dell'orologio di sistema");
        }
        today = CalendarDate{reading.year, reading.month, reading.day};
        if (options.now) options.dayLabel.assign(DateLabel(reading.month, reading.day));
        if (needsClock) todayTime = reading.timeText;
    }

    PlaceAxis latitudes{options.latitude, options.latitudes};
    PlaceAxis longitudeDiffs{options.longitudeDiff, options.longitudeDiffs};
    if (options.longitude) {
        const CalendarDate first = options.dateFrom ? *options.dateFrom : options.date ? *options.date : *today;
        const std::optional<int> offset = StandardOffsetOn(options.zone, first);
        if (!offset) {
            return Refused(err, kExitBadInput, UnknownZoneMessage(options.zone));
        }
        longitudeDiffs.text = LongitudeDiffText(*options.longitude, *offset);
    }

    DayList days{options.dayLabel, options.date ? options.date : (options.now ? today : std::nullopt), options.dateFrom,
                 options.dateTo};

    TableShape shape;
    shape.format = options.format;
    const bool onePlaceOneDay = !options.latitudes && !options.longitudeDiffs && !options.dateFrom;
    shape.layout =
        onePlaceOneDay && (hasTime || options.format != Format::Csv) ? Layout::OnePlaceOneDay : Layout::Table;
    shape.dates = days.date.has_value() || options.dateFrom.has_value();
    shape.times = hasTime;
    shape.oneMoment = !options.range;
    shape.latitudeWidth = latitudes.Width();
    shape.longitudeDiffWidth = longitudeDiffs.Width();

    // The clock texts of the rows: one, or those of a range.
    const std::string_view oneTime = options.time ? std::string_view(*options.time) : std::string_view(todayTime);
    const int timeCount = options.range ? options.range->Count() : 1;
    char rangeTime[8];
    const auto timeAt = [&](int k) {
        if (!options.range) return oneTime;
        WriteClockText(options.range->At(k), rangeTime);
        return std::string_view(rangeTime, sizeof rangeTime);
    };

    Displays displays;
    // The text of one day's range of times lines its columns up with the
    // widest caption of each, found by a first pass over the day.
    TimeWidths widths = TitleWidths();
    if (shape.layout == Layout::OnePlaceOneDay && shape.format == Format::Text && options.range) {
        if (!displays.StartDay(latitudes.text, longitudeDiffs.text, options.dayLabel)) {
            return Refused(err, kExitFailed, displays.Error());
        }
        for (int k = 0; k < timeCount; ++k) {
            if (!displays.AtTime(timeAt(k))) return Refused(err, kExitFailed, displays.Error());
            Widen(widths, displays.Times());
        }
    }

    if (options.dateFrom && HasLeapDay(*options.dateFrom, *options.dateTo)) {
        Message(err, "nota: il 29 febbraio non è nell'elenco dei giorni, e l'intervallo di date lo salta");
    }

    OutputBuffer buffer(out);
    const std::unique_ptr<RowWriter> writer = MakeRowWriter(shape, buffer, widths);
    Outcome outcome = Outcome::Done;
    std::string latitude, longitudeDiff;
    for (std::uint64_t i = 0; i < latitudes.Count() && outcome == Outcome::Done; ++i) {
        latitude = latitudes.TextAt(i);
        for (std::uint64_t j = 0; j < longitudeDiffs.Count() && outcome == Outcome::Done; ++j) {
            longitudeDiff = longitudeDiffs.TextAt(j);
            days.ForEach([&](std::string_view label, const std::string& date) {
                if (!displays.StartDay(latitude, longitudeDiff, label)) {
                    outcome = Outcome::Failed;
                    return false;
                }
                writer->Day(RowNames{date, label, latitude, longitudeDiff}, displays.Day(), displays.DayValues());
                if (!hasTime && !buffer.RowDone()) outcome = Outcome::Stopped;
                for (int k = 0; hasTime && k < timeCount && outcome == Outcome::Done; ++k) {
                    const std::string_view time = timeAt(k);
                    if (!displays.AtTime(time)) {
                        outcome = Outcome::Failed;
                    } else {
                        writer->Moment(time, displays.Times(), displays.TimeValues());
                        if (!buffer.RowDone()) outcome = Outcome::Stopped;
                    }
                }
                return outcome == Outcome::Done;
            });
        }
    }
    if (outcome == Outcome::Failed) {
        // What was computed since the output was last handed on is dropped:
        // a short table fails with nothing on standard output.
        return Refused(err, kExitFailed, displays.Error());
    }
    if (outcome == Outcome::Done) {
        writer->End();
        buffer.Flush();
    }
    return Written(buffer.Status(), out, err);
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
