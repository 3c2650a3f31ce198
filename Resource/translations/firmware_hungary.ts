<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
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
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Vissza</translation>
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
