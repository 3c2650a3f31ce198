<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../../UI/About.ui" line="+29"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <location filename="../../UI/Control.ui" line="+29"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../UI/MainWindow.ui" line="+21"/>
        <location filename="../../UI/MainWindow.cpp" line="+118"/>
        <source>Build</source>
        <translation>プリント</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="+2"/>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="-1"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../UI/MainWindow.cpp" line="+2"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <location filename="../../UI/Setting.ui" line="+29"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
</TS>
