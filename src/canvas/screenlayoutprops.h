// The page properties dialog: a page's name, whether it is enabled, and the
// flight events (triggers) that bring it up on the instrument.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QDialogButtonBox;

class ScreenLayoutProps : public QDialog
{
    Q_OBJECT

public:
    explicit ScreenLayoutProps(QWidget *parent = nullptr);

    // Fills the controls: "Enabled" is checked when iDisabled is 0, trigger box k
    // when bit k of iTrigger is set (bits above the six triggers are ignored).
    void SetPageValues(const QString &strName, int iTrigger, int iDisabled);

    // The six trigger names in bit order, in the current language.
    static QStringList TriggerNames();

    QString PageName() const;
    int PageTriggers() const;
    int PageDisabled() const;

    // The controls, for whoever drives the dialog without a user (tests).
    QLineEdit *nameEdit() const { return pNameEdit; }
    QGroupBox *enabledGroup() const { return pEnabledGroup; }
    const QList<QCheckBox *> &triggerBoxes() const { return triggerChecks; }
    QDialogButtonBox *buttonBox() const { return pButtons; }

private:
    QLineEdit *pNameEdit;
    QGroupBox *pEnabledGroup;
    QList<QCheckBox *> triggerChecks;
    QDialogButtonBox *pButtons;
};
