// The catalog command: the data fields a model offers, in catalog order.
#include "clicontext.h"
#include "commands.h"

#include "catalog/catalogstate.h"
#include "catalog/fieldcatalog.h"

#include <QJsonArray>
#include <QJsonObject>

// Unknown options are refused first, so "--x" gets its own message instead of "takes no file".
int runCatalog(CliContext &cli, QStringList args)
{
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    if (!args.isEmpty())
        return cli.fail(ExitUsage, QStringLiteral("catalog takes no file; use --catalog FILE (see --help)"));
    // Fills the global fieldCatalog for the model and language chosen in cli.
    if (!cli.loadCatalog())
        return ExitBadFile;
    const bool bJson = cli.bJson;
    QJsonArray list;
    for (const FieldRecord &f : fieldCatalog.records()) {
        // A range of 0..0 counts as no range, and the field is shown as unranged.
        const bool bRanged = f.MinRange != 0 || f.MaxRange != 0;
        if (bJson) {
            // JSON gives each flag as a boolean; the text form folds the set flags into one
            // column.
            QJsonObject o{{"id", f.Id}, {"sequence", f.Sequence}, {"name", f.FieldName}, {"dataType", f.DataType},
                          {"noLargeFont", f.NoLargeFont}, {"canBeDial", f.CanBeDial}, {"description", f.Description}};
            if (bRanged) {
                o.insert("minRange", double(f.MinRange));
                o.insert("maxRange", double(f.MaxRange));
            }
            list.append(o);
            continue;
        }
        QStringList flags;
        if (f.NoLargeFont)
            flags << QStringLiteral("nolarge");
        if (f.CanBeDial)
            flags << QStringLiteral("dial");
        // Tab-separated columns: id, sequence, name, data type, flags or "-", and range or "-".
        cli.out << f.Id << '\t' << f.Sequence << '\t' << f.FieldName << '\t' << f.DataType << '\t'
                << (flags.isEmpty() ? QStringLiteral("-") : flags.join(QLatin1Char(','))) << '\t'
                << (bRanged ? QStringLiteral("%1..%2").arg(double(f.MinRange)).arg(double(f.MaxRange)) : QStringLiteral("-"))
                << '\n';
    }
    if (bJson)
        cli.printJson(list);
    cli.out.flush();
    return ExitOk;
}
