<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>Gerätetyp:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>Softwareversion:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>IP-Adresse:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>WLAN-MAC:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>Betriebszeit:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>Freier Speicher:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>Seriennummer:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Webseite:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
        <message>
            <source>2/2</source>
            <translation>2/2</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Kein Netzwerk</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Bitte USB-Stick einstecken!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>Exportiere...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>Export erfolgreich</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>Export fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USB-Stick</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Speicher</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>M</source>
            <translation>m</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>mm/s</source>
            <translation>mm/s</translation>
        </message>
        <message>
            <source>Copy File</source>
            <translation>Datei kopieren</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Bitte erneut versuchen</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Datei wird geprüft...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>Wird kopiert...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nicht genug Speicherplatz</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Bitte USB-Stick einstecken!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>Kopieren abgeschlossen</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>Druckzeit</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>Restzeit</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>Dateiformatfehler</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>Referenzfahrt fehlgeschlagen.
Bitte Endschalter prüfen.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>Aufheizen fehlgeschlagen.
Bitte Heizungen prüfen.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>Druck fehlgeschlagen.
Bitte Datei und
Drucker prüfen.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>Kein Filament erkannt.
Bitte vor dem Fortsetzen
Filament einlegen.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>Druckfehler.
Bitte Extruder prüfen.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>Filament leer.
Nach dem Einlegen kann
der Druck weitergehen.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>Pausieren...
bitte warten...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>Fortsetzen wird vorbereitet...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>Druck abbrechen</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>Soll der Druck
 abgebrochen werden?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>JA</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEIN</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>Druck wird abgebrochen...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>Druck fertig</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>Druck abgeschlossen!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Heizt...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>Druck wird pausiert...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Filament wird entladen
etwa 1 Minute...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>Neues Filament einlegen</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Vorheizen abgeschlossen.
Laden beginnt...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>Laden, etwa 1-2 Minuten
Zurück drücken, wenn die neue Farbe kommt</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>Heizt...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>Entladen</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Bewegen</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Vorheizen</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Stufe</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Vorbereitung, bitte warten...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>Fahre zu Punkt %1, bitte warten...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>Abgeschlossen!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>Werkseinstellungen</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>Alle Daten im internen
Speicher werden gelöscht.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>Werkseinstellungen wiederhergestellt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>Nicht alles wurde zurückgesetzt.
Bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>Auf Werkseinstellungen zurücksetzen?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>Homing, bitte warten...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>Abgeschlossen</translation>
        </message>
    </context>
    <context>
        <name>Keyboard</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>7</source>
            <translation>7</translation>
        </message>
        <message>
            <source>8</source>
            <translation>8</translation>
        </message>
        <message>
            <source>9</source>
            <translation>9</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>=</source>
            <translation>=</translation>
        </message>
        <message>
            <source>！</source>
            <translation>！</translation>
        </message>
        <message>
            <source>@</source>
            <translation>@</translation>
        </message>
        <message>
            <source>#</source>
            <translation>#</translation>
        </message>
        <message>
            <source>$</source>
            <translation>$</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>^</source>
            <translation>^</translation>
        </message>
        <message>
            <source>&amp;&amp;</source>
            <translation>&amp;&amp;</translation>
        </message>
        <message>
            <source>*</source>
            <translation>*</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>)</source>
            <translation>)</translation>
        </message>
        <message>
            <source>_</source>
            <translation>_</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>~</source>
            <translation>~</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>`</source>
            <translation>`</translation>
        </message>
        <message>
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <source>{</source>
            <translation>{</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>[</source>
            <translation>[</translation>
        </message>
        <message>
            <source>]</source>
            <translation>]</translation>
        </message>
        <message>
            <source>|</source>
            <translation>|</translation>
        </message>
        <message>
            <source>\</source>
            <translation>\</translation>
        </message>
        <message>
            <source>:</source>
            <translation>:</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>"</source>
            <translation>"</translation>
        </message>
        <message>
            <source>'</source>
            <translation>'</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
        <message>
            <source>123</source>
            <translation>123</translation>
        </message>
        <message>
            <source>abc</source>
            <translation>abc</translation>
        </message>
        <message>
            <source>%#</source>
            <translation>%#</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>Diese Sprache kann nicht geladen werden.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Heizt...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>Düse heizt...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Vorheizen abgeschlossen.
Laden beginnt...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>Laden, etwa 1-2 Minuten
OK drücken, wenn die neue Farbe kommt</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Temperatur abnormal,
bitte die Düse prüfen.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>Laden abbrechen</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>Laden wirklich
abbrechen?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch erkannt. Bitte
in den Einstellungen kalibrieren.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>Unterbrochenen Druck
fortsetzen?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>JA</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEIN</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>USB-Stick nicht lesbar!
Bitte erneut versuchen.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>Homing fehlgeschlagen.
Bitte den Drucker prüfen.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>Die Bewegung endete nicht.
Bitte den Drucker prüfen.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>Z-Versatz:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Vorbereitung, bitte warten...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>Mit den Pfeilen die Plattform so einstellen,
dass sie die Düse gerade berührt</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>Kalibrierung gespeichert. Homing läuft...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>Kalibrierung abgeschlossen</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>Fahre zu Punkt 2,
bitte warten...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>Die Mutter unter der Plattform lösen,
bis sie die Düse berührt.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>Fahre zu Punkt 3,
bitte warten...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Heizen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Stopp</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>Druck abbrechen</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>Soll der Druck
 pausiert werden?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>JA</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEIN</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>Druckgeschwindigkeit</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>Düsentemperatur</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>Plattformtemperatur</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Z-Versatz</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>Filament</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>Parameter gespeichert.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>Parameter gespeichert</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Abbruch</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>Keine Ethernet-MAC</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>Der Scanner ist nicht lesbar.
„Weiter“ tippen zum Fortfahren.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>Seriennummer ist leer!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>Seriennummer nicht gespeichert!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>WLAN</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>Filamentsensor</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Summer</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>Werksreset</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrierung</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>Löschen?</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>Soll die Datei
 gelöscht werden?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbruch</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Datei wird geprüft...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>Datei wird kopiert...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Bitte USB-Stick einstecken!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nicht genug Speicherplatz</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>Kopieren abgeschlossen</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>Kopieren fehlgeschlagen</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>Entladen</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>Heizt...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>Düse heizt...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Filament wird entladen
etwa 1 Minute...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>Entladen abgeschlossen</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Temperatur abnormal,
bitte die Düse prüfen.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>Entladen abbrechen</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>Entladen wirklich
abbrechen?</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Versionsinformationen
werden geprüft...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Schlechtes Netzwerk, bitte
Netzwerk prüfen und erneut versuchen!</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Wird heruntergeladen...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Update-Fehler</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Wird installiert...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Update abgeschlossen, bitte neu starten</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>Dies ist die neueste Version.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Eine neue Version ist verfügbar.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Kernel wird heruntergeladen...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Steuerung wird heruntergeladen...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Bibliothek wird heruntergeladen...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Software wird heruntergeladen...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Neue Version gefunden.
Firmware aktualisieren?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>WLAN</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Suche…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>Netzwerk vergessen</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Bitte erneut versuchen</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>Netzwerk verbunden</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>Passwort zu kurz</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>Das Passwort hat
weniger als 8 Zeichen</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinden...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>Verbindung fehlgeschlagen</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>Die Verbindung ist fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nicht genug Speicherplatz</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>Datei wird empfangen</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>Dateiempfang fehlgeschlagen</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>Dateiübertragung abgebrochen</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>CRC-FEHLER</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>Die Datei konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>Bitte Netzwerk prüfen
und erneut versuchen!</translation>
        </message>
    </context>
</TS>
