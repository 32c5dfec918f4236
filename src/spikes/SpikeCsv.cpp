/*
 * Turns spike trains, and the PSTH counted from them, into CSV text. Both exports build one string
 * in the same order: the parameter block from Block, a heading row, then the data rows. The
 * finished string goes through SpreadsheetLayout with the caller's dialect, so rows are assembled
 * here with plain commas whichever dialect is asked for.
 */
#include "spikes/SpikeCsv.h"

#include "model/NumberText.h"
#include "persistence/CsvText.h"

#include <algorithm>

namespace virelon::spikes {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The trial settings come from the trains themselves, so the notes describe the run that produced
// these spikes.
std::string Block(const Model& m, const SpikeTrains& trains, std::string_view data, std::string_view program)
{
    std::string text = CsvParameterBlock(m, data, program);
    AppendCsvBlockLine(text, "Rate",
                       "the PSTH floored at zero, point k's value holding over [k x TimeScale, (k + 1) x TimeScale)");
    AppendCsvBlockLine(text, "Trials", IntToText(trains.Settings.Trials));
    AppendCsvBlockLine(text, "Seed", IntToText(trains.Settings.Seed));
    AppendCsvBlockLine(text, "Refractory period [time units]", ExactNumberText(trains.Settings.Refractory));
    return text;
}

} // namespace

std::string SpikeTimesCsvText(const Model& m, const SpikeTrains& trains, std::string_view program,
                              CsvDialect dialect)
{
    std::string text = Block(m, trains, "spike trains: inhomogeneous Poisson trials drawn from the PSTH", program);
    text.append("trial,time [time units]").append(LineEnd);
    // 24 bytes a spike is only an estimate to spare reallocations; longer rows still fit, as the
    // string grows.
    text.reserve(text.size() + trains.Times.size() * 24);
    for (int i = 0; i < trains.TrialCount(); ++i) {
        // The prefix is built once per trial and reused for its spikes. A trial without spikes
        // leaves no row, so its number is simply absent from the first column.
        const std::string trial = IntToText(i + 1) + ",";
        for (double t : trains.Trial(i))
            text.append(trial).append(ExactNumberText(t)).append(LineEnd);
    }
    return SpreadsheetLayout(text, dialect);
}

std::string CountedPsthCsvText(const Model& m, const SpikeTrains& trains, const CountedPsth& counted,
                               std::string_view program, CsvDialect dialect, const std::vector<KeptCountedColumns>& kept)
{
    std::string text = Block(m, trains, "counted PSTH: spikes of all trials per bin, per trial and time unit", program);
    AppendCsvBlockLine(text, "Bin width [time units]", ExactNumberText(counted.Width));
    // The longest table sets the row count: with 100 current bins and a kept run of 150, 150 rows
    // are written and the last 50 start with empty cells.
    int rows = counted.BinCount();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const KeptCounted& c = *kept[i].Counted;
        // The number keeps the settings of two kept runs apart even when their labels are equal.
        const std::string name = "kept " + IntToText(static_cast<std::int64_t>(i + 1));
        AppendCsvBlockLine(text, name, kept[i].Label);
        AppendCsvBlockLine(text, name + ": Trials", IntToText(c.Trials));
        AppendCsvBlockLine(text, name + ": Seed", IntToText(c.Seed));
        AppendCsvBlockLine(text, name + ": Refractory period [time units]", ExactNumberText(c.Refractory));
        AppendCsvBlockLine(text, name + ": Bin width [time units]", ExactNumberText(c.BinWidth));
        rows = std::max(rows, c.BinCount());
    }
    text.append("bin start [time units],bin end [time units],spikes,counted spike frequency [spikes per time unit],"
                "rate floored at zero [spikes per time unit]");
    // These three headings per kept run must stay in step with the three cells the row loop writes
    // for it.
    for (const KeptCountedColumns& k : kept)
        text.append(",").append(CsvField("bin start: " + k.Label + " [time units]"))
            .append(",").append(CsvField("bin end: " + k.Label + " [time units]"))
            .append(",").append(CsvField("counted spike frequency: " + k.Label + " [spikes per time unit]"));
    text.append(LineEnd);
    for (int j = 0; j < rows; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (j < counted.BinCount()) {
            text.append(ExactNumberText(counted.BinStart(j))).append(",").append(ExactNumberText(counted.BinEnd(j)));
            text.append(",").append(IntToText(counted.Counts[at])).append(",").append(ExactNumberText(counted.Frequency[at]));
            text.append(",").append(ExactNumberText(counted.Rate[at]));
        } else {
            // Four commas make five empty cells, one for each current column; the loop below puts
            // the comma before each kept group.
            text.append(",,,,");
        }
        for (const KeptCountedColumns& k : kept) {
            text.append(",");
            // Past a kept run's last bin, two commas after the leading one keep its three cells,
            // so later runs stay under their headings.
            if (j < k.Counted->BinCount())
                text.append(ExactNumberText(k.Counted->BinStart(j))).append(",")
                    .append(ExactNumberText(k.Counted->BinEnd(j, k.Duration))).append(",")
                    .append(ExactNumberText(k.Counted->Frequency(j, k.Duration)));
            else
                text.append(",,");
        }
        text.append(LineEnd);
    }
    return SpreadsheetLayout(text, dialect);
}

} // namespace virelon::spikes
