/*
 * Builds the text of the two Help windows: a manual made of translated sections, and a table of
 * keyboard shortcuts read from the actions it is given. The constructor makes a text browser and
 * fills it through Refresh, which picks manualHtml or shortcutsHtml by the stored kind. Refresh
 * builds the title and the HTML anew each time, so calling it again after a language switch or a
 * change of keys shows the current state. shortcutRows skips actions that have no non-empty
 * shortcut and takes the mnemonic marks out of each command's text.
 */
#include "mainwindow/helpdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// A menu text as shown: "&&" is one "&", a single "&" only marks the mnemonic.
QString withoutMnemonic(QString text)
{
    // The "&&" pairs are set aside under the placeholder 0x1 first, because removing single "&"
    // first would delete both halves of a pair; "Save &as" becomes "Save as", "A && B" becomes "A
    // & B". A 0x1 already in the text would come out as "&".
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}
}

QList<ShortcutRow> shortcutRows(const QList<QAction *> &actions)
{
    QList<ShortcutRow> rows;
    for (const QAction *action : actions) {
        QStringList keys;
        // NativeText writes the keys the platform's way, and empty sequences are dropped so they
        // leave no stray separator.
        for (const QKeySequence &sequence : action->shortcuts())
            if (!sequence.isEmpty())
                keys.append(sequence.toString(QKeySequence::NativeText));
        // An action without a usable key gets no row at all.
        if (keys.isEmpty())
            continue;
        // All of an action's keys share its one row, e.g. "Ctrl+Shift+Z, Ctrl+Y" for two
        // sequences.
        rows.append({withoutMnemonic(action->text()), keys.join(QStringLiteral(", "))});
    }
    return rows;
}

HelpDialog::HelpDialog(Content content, const QList<QAction *> &actions, QWidget *parent)
    : QDialog(parent), kind(content)
{
    setObjectName(content == Content::Manual ? QStringLiteral("ManualDialog") : QStringLiteral("ShortcutsDialog"));
    pBrowser = new QTextBrowser(this);
    // Clicked links are not handed to the desktop's browser.
    pBrowser->setOpenExternalLinks(false);
    // Refresh writes into pBrowser, so it must come after the browser is made.
    Refresh(actions);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button's role is rejection, so rejected closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pBrowser);
    layout->addWidget(buttons);
    resize(content == Content::Manual ? QSize(560, 520) : QSize(420, 440));
}

void HelpDialog::Refresh(const QList<QAction *> &actions)
{
    // The title is set here and not once in the constructor, so a second Refresh after a language
    // switch gives it the new language.
    setWindowTitle(kind == Content::Manual ? tr("Manual") : tr("Keyboard Shortcuts"));
    // The manual does not depend on the actions; only the shortcut list reads them.
    pBrowser->setHtml(kind == Content::Manual ? manualHtml() : shortcutsHtml(shortcutRows(actions)));
}

QString HelpDialog::shortcutsHtml(const QList<ShortcutRow> &rows)
{
    // Every text is HTML-escaped, so an "&" or "<" in a translation or command name stays text and
    // does not break the table.
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(tr("Keyboard Shortcuts").toHtmlEscaped());
    for (const ShortcutRow &row : rows)
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
                    .arg(row.command.toHtmlEscaped(), row.keys.toHtmlEscaped());
    // The arrow keys act in the window itself, not through an action.
    html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
                .arg(tr("Move the selected elements by one pixel").toHtmlEscaped(),
                     tr("Arrow keys").toHtmlEscaped());
    html += QStringLiteral("</table>");
    return html;
}

QString HelpDialog::manualHtml()
{
    QString html;
    // The section title and body go in as they are, not escaped: the bodies carry their own
    // paragraph and pre markup.
    auto section = [&html](const QString &title, const QString &body) {
        html += QStringLiteral("<h3>%1</h3>%2").arg(title, body);
    };
    html += QStringLiteral("<h2>%1</h2>").arg(tr("Zephrotec Designer"));
    html += tr("<p>Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the "
               "layout to the instrument, and also uploads airspaces and firmware.</p>");
    section(tr("Make a layout"),
            tr("<p>The large frame is the instrument's screen for the current page. Drag an element from "
               "the palette on the right onto it; its properties dialog opens: choose the field it shows, "
               "its font and its place, then click OK. Drag an element to move it and drag its edges to "
               "resize it; the arrow keys move the selection by one pixel. Click with Shift held to select "
               "several elements; the Format menu aligns them and gives them the same size. Double-click an "
               "element to edit its properties again. Undo takes back the last change.</p>"
               "<p>Save the layout with File, Save; layouts are files ending in .ztl.</p>"));
    section(tr("Unsaved changes"),
            tr("<p>While a layout has unsaved changes, the program keeps a copy of it every minute. If the "
               "program or the computer stops before you save, the next start offers to restore the layout "
               "as it was.</p>")
                + tr("<p>If another program, or another window of this program, has changed the layout's file "
                     "since you opened or saved it, Save asks before it replaces that file.</p>"));
    section(tr("Pages and triggers"),
            tr("<p>The instrument has sixteen pages, shown as the small pictures on the left. Click one to "
               "edit that page. Double-click it to name the page, to choose the flight events (triggers) "
               "that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page "
               "takes it from the page that had it.</p>"));
    section(tr("Send it to the instrument"),
            tr("<p>Connect the instrument by USB and switch it on, then choose File, Send to device. The "
               "program finds the instrument, checks its model and sends every page; a progress window "
               "shows how far it is. The instrument's model is chosen in Edit, Preferences.</p>"));
    section(tr("Airspaces"),
            tr("<p>In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. "
               "The list shows its airspaces and how much of the instrument's memory they take; Upload "
               "sends them to the instrument.</p>"));
    section(tr("Firmware"),
            tr("<p>In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the "
               "instrument connected and powered until the upload has finished.</p>"));
    section(tr("Serial port permissions"),
            tr("<p>On Linux the instrument's port belongs to the group dialout. If the program cannot "
               "open the port, add yourself to that group once with</p>"
               "<pre>sudo usermod -aG dialout $USER</pre>"
               "<p>then log out and log in again, so that the new group takes effect.</p>"));
    return html;
}
