<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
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
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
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
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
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
