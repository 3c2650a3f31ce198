<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../../UI/About.ui" line="+29"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <location filename="../../UI/Control.ui" line="+29"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <location filename="../../Dialog/KeyboardForm.cpp" line="+31"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>！</source>
        <translation>！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;&amp;</source>
        <translation>&amp;&amp;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>`</source>
        <translation>`</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{</source>
        <translation>{</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>}</source>
        <translation>}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>abc</source>
        <translation>abc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%#</source>
        <translation>%#</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../UI/MainWindow.ui" line="+21"/>
        <location filename="../../UI/MainWindow.cpp" line="+123"/>
        <source>Build</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="+2"/>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="-1"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="+2"/>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
</context>
<context>
    <name>OneButtonDialog</name>
    <message>
        <location filename="../../Dialog/OneButtonDialogForm.cpp" line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../Dialog/ProgressDialogForm.cpp" line="+28"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <location filename="../../UI/Setting.ui" line="+29"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TwoButtonDialog</name>
    <message>
        <location filename="../../Dialog/TwoButtonDialogForm.cpp" line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
