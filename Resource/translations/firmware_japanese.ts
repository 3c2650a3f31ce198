<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>機種：</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>ソフトウェア：</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>IPアドレス：</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>WiFi MAC：</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>使用時間：</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>空き容量：</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>シリアル番号：</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>ウェブサイト：</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>メール：</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>時間</translation>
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
            <translation>ネットワークなし</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USBメモリを挿入してください！</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>エクスポート中...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>エクスポート完了</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>エクスポート失敗</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USBメモリ</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>本体</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>h</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分</translation>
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
            <translation>ファイルをコピー</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>お待ちください...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>もう一度お試しください</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>ファイルを検証中...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>コピー中...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>空き容量が足りません</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USBメモリを
挿入してください！</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>コピー完了</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>経過時間</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>残り時間</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>ファイル形式エラー</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>原点復帰に失敗しました。
エンドストップを確認してください。</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>加熱に失敗しました。
ヒーターを確認してください。</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>印刷に失敗しました。
ファイルとプリンターを
確認してください。</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>フィラメントがありません。
再開する前に
フィラメントを入れてください。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>印刷異常です。
エクストルーダーを
確認してください。</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>フィラメント切れです。
フィラメントを入れると
印刷を続けられます。</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>一時停止中...
お待ちください...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>再開の準備中...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>印刷の中止</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>印刷を
中止しますか？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>印刷を中止しています...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>印刷完了</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>印刷が完了しました！</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>加熱中...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>印刷を一時停止中...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>フィラメント取出中
約1分...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>新しいフィラメントを入れてOK</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>予熱完了。
押出を開始します...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>押出中、約1〜2分
新しい色が出たら戻るを押してください</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>加熱中...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>取出</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>押出</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>移動</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>ホーミング</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>加熱準備</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>水平出し</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>準備中です。お待ちください...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>ポイント%1へ移動中、お待ちください...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>完了しました！</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>工場出荷時設定</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>内部メモリの
すべてのデータを削除します。</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>工場出荷時の設定に戻しました</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>一部の設定を戻せませんでした。
もう一度お試しください。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>工場出荷時の設定に戻しますか？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>ホームポジションに
戻って...お待ちください...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>ホーミング完了</translation>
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
            <translation>戻る</translation>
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
            <translation>戻る</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>この言語を読み込めません。</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>加熱中...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>押出</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>ノズル加熱中...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>予熱完了。
押出を開始します...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>押出中、約1〜2分
新しい色が出たらOKを押してください</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>温度異常です。
ノズルを確認してください。</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>押出を中止</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>押出を
中止しますか？</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>プリント</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>制御</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touchを検出しました。
設定画面で校正してください。</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>未完了の印刷を
再開しますか？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>USBメモリを
認識できません。
もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>ホーミングに失敗しました。
プリンターを確認してください。</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>移動が終わりませんでした。
プリンターを確認してください。</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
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
            <translation>Z軸オフセット:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>準備中です。お待ちください...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>矢印でプラットフォームを調整し
ノズルに軽く触れるようにします</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>校正を保存しました。ホームに戻っています...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>校正完了</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>ポイント2へ移動中、
お待ちください...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>プラットフォーム下の該当ナットを緩め、
ノズルに触れるまで調整します。</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>ポイント3へ移動中、
お待ちください...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>予熱</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>印刷の中止</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>印刷を
一時停止しますか？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>いいえ</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>印刷速度</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>ノズル温度</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>プラットフォーム温度</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Zオフセット</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>フィラメント</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>パラメーターを設定しました。</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>パラメーターを設定しました</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>中止</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>スキップ</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>イーサネットMACなし</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>スキャナーを読み取れません。
「スキップ」で続行します。</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>シリアル番号が空です！</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>シリアル番号を保存できません！</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>WiFi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>材料検知</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>ブザー</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>アップデート</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>初期化</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>レベル補正</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>削除の確認</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>このファイルを
削除しますか？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>ファイルを検証中...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>ファイルをコピー中...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USBメモリを
挿入してください！</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>空き容量が足りません</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>コピー完了</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>コピー失敗</translation>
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
            <translation>戻る</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>取出</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>加熱中...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>ノズル加熱中...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>フィラメント取出中
約1分...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>取出完了</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>温度異常です。
ノズルを確認してください。</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>取出を中止</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>取出を
中止しますか？</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>バージョン情報を
確認しています...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>ネットワークが不安定です。
確認して再試行してください！</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>ダウンロード中...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>アップデートエラー</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>インストール中...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>更新完了、再起動してください</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>最新バージョンです。</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>新バージョンがあります。</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>カーネルをダウンロード中...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>制御ファームをダウンロード中...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>ライブラリをダウンロード中...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>ソフトウェアをダウンロード中...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>新バージョンがあります。
ファームを更新しますか？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>スキャン中…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>ネットワークを削除</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>もう一度お試しください</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>ネットワークに接続済み</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>パスワードが短すぎます</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>パスワードが
8 文字未満です</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>接続中...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>接続に失敗しました</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>接続できませんでした</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>ストレージの空き容量が不足しています</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>ファイルを受信中</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>ファイルの受信に失敗しました</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>ファイル転送が中止されました</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>CRCエラー</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>ファイルを保存できませんでした。</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>ネットワークを確認して、
もう一度お試しください！</translation>
        </message>
    </context>
</TS>
