#pragma once

#include <QDialog>
#include <QPixmap>

class DesktopSettingsBox;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class Latin1Validator;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class LeavePage;
class WorkTimePage;

// The settings form: four pages chosen from a picture list, "OK" and "Abbrechen". It holds no
// configuration of its own; the main window fills the public fields before showing it and reads
// them back in its saveSettings() slot, which "OK" calls. The fields exist once ensureBuilt() or
// show() has run. Only its desktop part keeps settings of its own, in the settings store.
class Settings : public QDialog {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
                      Qt::WindowFlags f = {});

    // Creates the pages, the list and the buttons the first time; later calls do nothing.
    void ensureBuilt();
    bool isBuilt() const { return SettingsLayout != nullptr; }
    void setVisible(bool visible) override;
    // The hours field's group and tooltip say whether the hours include breaks.
    void showHoursWithoutBreaks(bool withoutBreaks);

    QFrame* FrameRight;
    QFrame* Frame6;
    QGroupBox* GroupBox2;
    QLineEdit* LineEdit2;
    QGroupBox* GroupBox1;
    QLineEdit* LineEdit1;
    QLabel* TextLabel2;
    QGroupBox* GroupBox3;
    QLineEdit* LineEdit3;
    QListWidget* ListBox1;
    QFrame* Frame7;
    QGroupBox* GroupBox25;
    QLabel* TextLabel1;
    QLabel* TextLabel2_2;
    QLineEdit* LineEdit17;
    // Opens the desktop's file dialog for LineEdit17.
    QToolButton* logFileButton = nullptr;
    QLineEdit* LineEdit16;
    QFrame* Frame8;
    QGroupBox* GroupBox4;
    QCheckBox* CheckBox1;
    QGroupBox* ButtonGroup1;
    QRadioButton* RadioButton15;
    QRadioButton* RadioButton14;
    QRadioButton* RadioButton13;
    QGroupBox* GroupBox51;
    QLabel* TextLabel2_3;
    QLineEdit* LineEdit52;
    QLabel* TextLabel1_2;
    DesktopSettingsBox* desktopBox = nullptr;
    QPushButton* PushButton1;
    QPushButton* PushButton2;

    QVBoxLayout* FrameRightLayout;
    QGridLayout* SettingsLayout = nullptr;
    QGridLayout* Frame6Layout;
    QGridLayout* GroupBox2Layout;
    QGridLayout* GroupBox1Layout;
    QGridLayout* GroupBox3Layout;
    QGridLayout* Frame7Layout;
    QGridLayout* GroupBox25Layout;
    QGridLayout* Frame8Layout;
    QGridLayout* GroupBox4Layout;
    QGridLayout* ButtonGroup1Layout;
    QGridLayout* GroupBox51Layout;

    QPixmap image0;
    QPixmap image1;
    QPixmap image2;
    QPixmap image3;
    QPixmap image4;
    QGroupBox* GroupBoxTimesheet;
    QLineEdit* LineEditName;
    QGridLayout* GroupBoxTimesheetLayout;
    WorkTimePage* workTimePage = nullptr;
    LeavePage* leavePage = nullptr;

    QWidget* mainWindow;

signals:
    // The desktop options were stored by "OK".
    void desktopOptionsApplied();

public slots:
    virtual void hideElements(int elem);
    void closeMe0();
    void closeMe1();

private:
    // Shared by all six fields: each ends up as one Latin-1 line of the configuration file.
    Latin1Validator* fieldValidator;

    void buildWorkingDayPage();
    void buildPageList();
    void buildLogFilePage();
    void buildTimesheetGroup();
    void chooseLogFile();
    void buildProgramPage();
    void buildWorkTimePage();
    void buildLeavePage();
    void buildButtons();
    void fitLargestPage();
    QFrame* newPage(const char* name);
    QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& title, QGridLayout*& layout);
    QLineEdit* newLineEdit(QWidget* parent, const char* name, const QString& toolTip);
    QLabel* newLabel(QWidget* parent, const char* name, const QString& text);
};
