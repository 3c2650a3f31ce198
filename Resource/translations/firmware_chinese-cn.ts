<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>机器型号：</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>软件版本：</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>IP地址：</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>WiFi MAC：</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>使用时长：</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>剩余空间：</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>序列号：</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>网站：</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>邮箱：</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>小时</translation>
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
            <translation>无网络</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>请插入U盘！</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>正在导出...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>导出成功</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>导出失败</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>U盘</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>本地</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>h</source>
            <translation>时</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分</translation>
        </message>
        <message>
            <source>M</source>
            <translation>米</translation>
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
            <translation>复制文件</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>请稍候...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>请重试</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>正在校验文件...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>正在复制...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>存储空间不足</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>请插入U盘！</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>复制完成</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>打印时间</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>剩余时间</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>文件格式错误</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>归零失败。
请检查限位开关。</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>加热失败。
请检查加热器。</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>打印失败。
请检查文件
和打印机。</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>未检测到耗材。
请在继续打印前
装入耗材。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>打印异常。
请检查喷头。</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>耗材用完。
装入耗材后
可继续打印。</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>正在暂停...
请稍候...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>准备继续...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>取消打印</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>确定要
取消打印吗？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>是</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>正在取消打印...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>打印完成</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>打印完成！</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>加热中...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>正在暂停打印...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>正在退丝
约1分钟...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>请装入新耗材后按确定</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>预热完成。
开始进丝...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>进丝中，约1-2分钟
出现新颜色时请按返回</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>加热中...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>退丝</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>进丝</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>移动</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>回零</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>预 热</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>调平</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>预调整中，请稍候...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>正在移动到第%1点，请稍候...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>完成！</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>恢复出厂设置</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>删除内部存储中的
所有数据。</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>已恢复出厂设置</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>部分设置未能恢复，
请重试。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>恢复出厂设置？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>正在回零, 请等待…</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>已回零</translation>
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
            <translation>返回</translation>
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
            <translation>返回</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>无法加载此语言。</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>加热中...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>进丝</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>喷头加热中...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>预热完成。
开始进丝...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>进丝中，约1-2分钟
出现新颜色时请按确定</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>温度异常，
请检查喷头。</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>取消进丝</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>确定要
取消进丝吗？</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>控制</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>检测到BL-Touch，
请到设置页面进行校准。</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>继续未完成的
打印任务吗？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>是</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>否</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>U盘挂载失败！
请重试。</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>回零失败。
请检查打印机。</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>移动未能完成。
请检查打印机。</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>Z轴偏移:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>预调整中，请稍候...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>点击箭头调整平台
使其刚好接触喷嘴</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>校准已保存，喷头回零中...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>校准完成</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>正在移动到第2点，
请稍候...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>拧松平台下方对应的螺母，
直到接触喷嘴。</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>正在移动到第3点，
请稍候...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>预热</translation>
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
            <translation>取消打印</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>确定要
暂停打印吗？</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>是</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>打印速度</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>喷头温度</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>平台温度</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Z轴偏移</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>耗材</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>参数设置成功。</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>参数设置成功</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>跳过</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>未找到以太网MAC</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>无法读取条码扫描器。
点击“跳过”继续。</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>序列号为空！</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>保存序列号失败！</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>照明</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>WiFi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>断料检测</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>蜂鸣器</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>恢复出厂</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>自动调平</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>确认删除</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>确定要
删除此文件吗？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>正在校验文件...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>正在复制文件...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>请插入U盘！</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>存储空间不足</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>复制完成</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>复制失败</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>退丝</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>加热中...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>喷头加热中...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>正在退丝
约1分钟...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>退丝完成</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>温度异常，
请检查喷头。</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>取消退丝</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>确定要
取消退丝吗？</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>正在检查版本
信息...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>网络不佳，请检查
网络后重试！</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>正在下载...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>更新出错</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>正在安装...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>更新完成，请重启</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>已是最新版本。</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>发现新版本。</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>正在下载内核...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>正在下载控制程序...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>正在下载库...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>正在下载软件...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>发现新版本。
是否更新固件？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>无线网络</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>正在扫描…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>忘记网络</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>请重试</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>网络已连接</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>密码太短</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>密码
少于 8 个字符</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>正在连接...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>连接失败</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>本次连接失败</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>存储空间不足</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>正在接收文件</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>接收文件失败</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>文件传输已中止</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>CRC 错误</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>文件无法保存。</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>请检查网络，
然后重试！</translation>
        </message>
    </context>
</TS>
