<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>Géptípus:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>Szoftververzió:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>IP-cím:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>WiFi MAC:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>Üzemidő:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>Szabad tárhely:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>Sorozatszám:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Weboldal:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>E-mail:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>óra</translation>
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
            <translation>Nincs hálózat</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Helyezzen be USB-lemezt!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>Exportálás...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>Exportálás sikeres</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>Exportálás sikertelen</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USB-tár</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Tárhely</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>h</source>
            <translation>ó</translation>
        </message>
        <message>
            <source>min</source>
            <translation>perc</translation>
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
            <translation>Fájl másolása</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>Várjon...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Próbálja újra</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Fájl ellenőrzése...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>Másolás...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nincs elég tárhely</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Helyezzen be USB-lemezt!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>Másolás kész</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>Nyomtatási idő</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>Hátralévő</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>Fájlformátum hiba</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>A kezdőpont-keresés sikertelen.
Ellenőrizze a végálláskapcsolókat.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>A fűtés sikertelen.
Ellenőrizze a fűtőelemeket.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>A nyomtatás sikertelen.
Ellenőrizze a fájlt
és a nyomtatót.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>Nincs filament.
Folytatás előtt
töltsön be filamentet.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>Rendellenes nyomtatás.
Ellenőrizze az extrudert.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>Elfogyott a filament.
Töltsön be újat
a folytatáshoz.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>Szüneteltetés...
várjon...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>Folytatás előkészítése...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>Nyomtatás megszakítása</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>Biztosan megszakítja
 a nyomtatást?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>IGEN</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEM</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>Nyomtatás megszakítása...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>Nyomtatás kész</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>A nyomtatás elkészült!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Melegítés...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>Nyomtatás szüneteltetése...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>A filament kivétele
kb. 1 perc...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>Helyezze be az új filamentet</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Előmelegítés kész.
Betöltés indul...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>Betöltés, kb. 1-2 perc
Az új színnél nyomja meg: Vissza</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>Melegítés...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>Kivétel</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Betöltés</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mozgatás</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Kezdőpont</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Előmelegítés</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Szintezés</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Előbeállítás, kérem várjon...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>Mozgás a(z) %1. pontra, kérem várjon...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>Kész!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>Gyári beállítások</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>A belső tár minden
adata törlődik.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>Gyári beállítások visszaállítva</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Sikertelen</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>Nem minden állítható vissza.
Próbálja újra.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Megerősítés</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>Visszaállítja a gyári beállításokat?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Igen</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nem</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>Kezdőpontra állás, kérem várjon...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>Kezdőpontra állás kész</translation>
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
            <translation>Vissza</translation>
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
            <translation>Vissza</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>Ez a nyelv nem tölthető be.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Melegítés...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Betöltés</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>Fúvóka melegítése...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Előmelegítés kész.
Betöltés indul...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>Betöltés, kb. 1-2 perc
Nyomja meg az OK-t, ha megjelenik az új szín</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Rendellenes hőmérséklet,
ellenőrizze a fúvókát.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>Betöltés megszakítása</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>Biztosan megszakítja
a betöltést?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Nyomtatás</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Vezérlés</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Beállítások</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infó</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch észlelve. Kalibrálja
a beállítások oldalon.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>Folytatja a félbemaradt
nyomtatást?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>IGEN</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEM</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>USB-csatolási hiba!
Próbálja újra.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>A kezdőpontra állás sikertelen.
Ellenőrizze a nyomtatót.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>A mozgás nem fejeződött be.
Ellenőrizze a nyomtatót.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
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
            <translation>Z-eltolás:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Tovább</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Előbeállítás, kérem várjon...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>A nyilakkal állítsa a tálcát úgy,
hogy épp érintse a fúvókát</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>Kalibrálás mentve. Kezdőpontra állás...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>Kalibrálás kész</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>Mozgás a 2. pontra,
kérem várjon...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>Lazítsa meg a tálca alatti anyát,
amíg hozzá nem ér a fúvókához.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>Mozgás a 3. pontra,
kérem várjon...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Melegítés</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Leállít</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>Nyomtatás megszakítása</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>Biztosan szünetelteti
 a nyomtatást?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>IGEN</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NEM</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>Sebesség</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>Fúvóka hőfok</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>Tálca hőfok</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Z-eltolás</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>Filament</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>Paraméterek beállítva.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>Paraméterek beállítva</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>Sorozatszám</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Kihagyás</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>Nincs Ethernet MAC</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>Az olvasó nem olvasható.
A folytatáshoz: Kihagyás.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>A sorozatszám üres!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>A sorozatszám mentése sikertelen!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Nyelv</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Világítás</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>WiFi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>Szálérzékelő</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Hangjelző</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Frissítés</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>Visszaállítás</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrálás</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>Törlés?</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>Biztosan törli
 a fájlt?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Fájl ellenőrzése...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>Fájl másolása...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Helyezzen be USB-lemezt!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nincs elég tárhely</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>Másolás kész</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>Sikertelen másolás</translation>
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
            <translation>Vissza</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>Kivétel</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>Melegítés...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>Fúvóka melegítése...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>A filament kivétele
kb. 1 perc...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>Kivétel kész</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Rendellenes hőmérséklet,
ellenőrizze a fúvókát.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>Kivétel megszakítása</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>Biztosan megszakítja
a kivételt?</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Verzióadatok
ellenőrzése...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Gyenge hálózat, ellenőrizze
a hálózatot, és próbálja újra!</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Letöltés...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Frissítési hiba</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Telepítés...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Frissítés kész, indítsa újra</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>Ez a legújabb verzió.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Új verzió érhető el.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Kernel letöltése...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Vezérlő letöltése...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Könyvtár letöltése...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Szoftver letöltése...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Megerősítés</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Új verzió érhető el.
Frissíti a firmware-t?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Igen</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nem</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>Nincs kapcsolat</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Keresés…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>Hálózat elfelejtése</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Próbálja újra</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>Hálózat csatlakoztatva</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>Túl rövid jelszó</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>A jelszó
8 karakternél rövidebb</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Csatlakozás...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>Sikertelen csatlakozás</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>A csatlakozás nem sikerült</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>Nincs elég tárhely</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>Fájl fogadása</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>A fájl fogadása sikertelen</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>A fájlátvitel megszakadt</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>CRC-HIBA</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>A fájlt nem sikerült menteni.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>Ellenőrizze a hálózatot,
és próbálja újra!</translation>
        </message>
    </context>
</TS>
