<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>รุ่นเครื่อง:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>เวอร์ชันซอฟต์แวร์:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>ที่อยู่ IP:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>MAC ของ WiFi:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>เวลาใช้งาน:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>พื้นที่ว่าง:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>หมายเลขเครื่อง:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>เว็บไซต์:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>อีเมล:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>ชั่วโมง</translation>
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
            <translation>ไม่มีเครือข่าย</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>กรุณาเสียบ USB!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>กำลังส่งออก...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>ส่งออกสำเร็จ</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>ส่งออกไม่สำเร็จ</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>หน่วยความจำ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>h</source>
            <translation>ชม.</translation>
        </message>
        <message>
            <source>min</source>
            <translation>นาที</translation>
        </message>
        <message>
            <source>M</source>
            <translation>ม.</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>มม.</translation>
        </message>
        <message>
            <source>mm/s</source>
            <translation>มม./วิ</translation>
        </message>
        <message>
            <source>Copy File</source>
            <translation>คัดลอกไฟล์</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>โปรดรอ...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>โปรดลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>กำลังตรวจสอบไฟล์...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>กำลังคัดลอก...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>พื้นที่จัดเก็บไม่เพียงพอ</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>กรุณาเสียบ USB!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>คัดลอกเสร็จแล้ว</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>เวลาพิมพ์</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>เวลาที่เหลือ</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>รูปแบบไฟล์ผิดพลาด</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>กลับจุดเริ่มต้นล้มเหลว
โปรดตรวจสอบเอนด์สต็อป</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>การทำความร้อนล้มเหลว
โปรดตรวจสอบฮีตเตอร์</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>การพิมพ์ล้มเหลว
โปรดตรวจสอบไฟล์
และเครื่องพิมพ์</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>ไม่พบเส้นพลาสติก
โปรดใส่เส้นพลาสติก
ก่อนพิมพ์ต่อ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>การพิมพ์ผิดปกติ
โปรดตรวจสอบหัวฉีด</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>เส้นพลาสติกหมด
ใส่เพิ่มเพื่อ
พิมพ์ต่อ</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>กำลังหยุดชั่วคราว...
โปรดรอ...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>กำลังเตรียมพิมพ์ต่อ...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>ยกเลิกงานพิมพ์</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>ต้องการ
 ยกเลิกงานพิมพ์หรือไม่?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>ใช่</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>ไม่</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>กำลังยกเลิกการพิมพ์...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>พิมพ์เสร็จแล้ว</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>พิมพ์เสร็จแล้ว!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>กำลังทำความร้อน...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>กำลังหยุดพิมพ์ชั่วคราว...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>กำลังถอนเส้นพลาสติก
ประมาณ 1 นาที...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>ใส่เส้นพลาสติกใหม่</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>อุ่นเครื่องเสร็จแล้ว
เริ่มป้อนเส้น...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>กำลังป้อนเส้น ประมาณ 1-2 นาที
กดกลับเมื่อสีใหม่ออกมา</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>กำลังทำความร้อน...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>ถอนเส้น</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>ป้อนเส้น</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>เคลื่อนที่</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>กลับศูนย์</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>อุ่นเครื่อง</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>ปรับระดับ</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>กำลังปรับตั้งล่วงหน้า โปรดรอสักครู่...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>กำลังไปยังจุดที่ %1 โปรดรอสักครู่...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>เสร็จสิ้น!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>เริ่ม</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>ค่าจากโรงงาน</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>ลบข้อมูลทั้งหมด
ในหน่วยความจำภายใน</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>เสร็จสิ้น</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>คืนค่าจากโรงงานแล้ว</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>ล้มเหลว</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>คืนค่าได้ไม่ครบ
กรุณาลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>ยืนยัน</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>คืนค่าจากโรงงานหรือไม่?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>ใช่</translation>
        </message>
        <message>
            <source>No</source>
            <translation>ไม่</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>กำลังกลับศูนย์ โปรดรอสักครู่...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>กลับศูนย์เสร็จแล้ว</translation>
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
            <translation>กลับ</translation>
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
            <translation>กลับ</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>ไม่สามารถโหลดภาษานี้ได้</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>กำลังทำความร้อน...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>ป้อนเส้น</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>กำลังทำความร้อนหัวฉีด...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>อุ่นเครื่องเสร็จแล้ว
เริ่มป้อนเส้น...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>กำลังป้อนเส้น ประมาณ 1-2 นาที
กดตกลงเมื่อสีใหม่ออกมา</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>อุณหภูมิผิดปกติ
โปรดตรวจสอบหัวฉีด</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>ยกเลิกการป้อนเส้น</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>ต้องการ
ยกเลิกการป้อนเส้นหรือไม่?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>พิมพ์</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>ควบคุม</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>ตั้งค่า</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>ข้อมูล</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>ตรวจพบ BL-Touch
โปรดปรับเทียบในหน้าตั้งค่า</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>พิมพ์งานที่ค้างอยู่
ต่อหรือไม่?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>ใช่</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>ไม่</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>เชื่อมต่อ USB ผิดพลาด!
โปรดลองอีกครั้ง</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>กลับศูนย์ไม่สำเร็จ
โปรดตรวจสอบเครื่องพิมพ์</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>การเคลื่อนที่ไม่เสร็จสิ้น
โปรดตรวจสอบเครื่องพิมพ์</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
    </context>
    <context>
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>ชดเชยแกน Z:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>ถัดไป</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>กำลังปรับตั้งล่วงหน้า โปรดรอสักครู่...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>กดลูกศรเพื่อปรับแท่นพิมพ์
ให้แตะหัวฉีดพอดี</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>บันทึกการปรับเทียบแล้ว กำลังกลับศูนย์...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>ปรับเทียบเสร็จแล้ว</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>เสร็จสิ้น</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>กำลังไปยังจุดที่ 2
โปรดรอสักครู่...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>คลายน็อตใต้แท่นพิมพ์ที่ตรงกัน
จนแตะหัวฉีด</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>กำลังไปยังจุดที่ 3
โปรดรอสักครู่...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>เริ่ม</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>อุ่น</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>ยกเลิกงานพิมพ์</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>ต้องการ
 หยุดงานพิมพ์ชั่วคราวหรือไม่?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>ใช่</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>ไม่</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>ความเร็วพิมพ์</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>อุณหภูมิหัวฉีด</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>อุณหภูมิแท่นพิมพ์</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>ระยะชดเชย Z</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>เส้นพลาสติก</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>ตั้งค่าพารามิเตอร์สำเร็จ.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>ตั้งค่าพารามิเตอร์สำเร็จ</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>หมายเลขเครื่อง</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>ข้าม</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>ไม่พบ MAC อีเธอร์เน็ต</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>อ่านเครื่องสแกนไม่ได้
แตะ ข้าม เพื่อดำเนินการต่อ</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>หมายเลขเครื่องว่างเปล่า!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>บันทึกหมายเลขเครื่องไม่สำเร็จ!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>ภาษา</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ไฟ</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>WiFi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>ตรวจเส้นใย</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>เสียงเตือน</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>อัปเดต</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>รีเซ็ตโรงงาน</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>ปรับเทียบ</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>ยืนยันการลบ</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>ต้องการ
 ลบไฟล์นี้หรือไม่?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>กำลังตรวจสอบไฟล์...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>กำลังคัดลอกไฟล์...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>กรุณาเสียบ USB!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>พื้นที่จัดเก็บไม่เพียงพอ</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>คัดลอกเสร็จแล้ว</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>คัดลอกไม่สำเร็จ</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ตกลง</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>ถอนเส้น</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>กำลังทำความร้อน...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>กำลังทำความร้อนหัวฉีด...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>กำลังถอนเส้นพลาสติก
ประมาณ 1 นาที...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>ถอนเส้นเสร็จแล้ว</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>อุณหภูมิผิดปกติ
โปรดตรวจสอบหัวฉีด</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>ยกเลิกการถอนเส้น</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>ต้องการ
ยกเลิกการถอนเส้นหรือไม่?</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>กำลังตรวจสอบ
ข้อมูลเวอร์ชัน...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>เครือข่ายไม่ดี โปรดตรวจสอบ
เครือข่ายแล้วลองอีกครั้ง!</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>กำลังดาวน์โหลด...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>อัปเดตผิดพลาด</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>กำลังติดตั้ง...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>อัปเดตเสร็จแล้ว โปรดรีสตาร์ท</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>เป็นเวอร์ชันล่าสุดแล้ว</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>พบเวอร์ชันใหม่</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>กำลังดาวน์โหลดเคอร์เนล...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>กำลังดาวน์โหลดส่วนควบคุม...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>กำลังดาวน์โหลดไลบรารี...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>กำลังดาวน์โหลดซอฟต์แวร์...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>ยืนยัน</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>พบเวอร์ชันใหม่
อัปเดตเฟิร์มแวร์ไหม?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>ใช่</translation>
        </message>
        <message>
            <source>No</source>
            <translation>ไม่</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>ไม่ได้เชื่อมต่อ</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>กลับ</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>กำลังสแกน…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>ลืมเครือข่าย</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>โปรดลองอีกครั้ง</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>เชื่อมต่อเครือข่ายแล้ว</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>รหัสผ่านสั้นเกินไป</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>รหัสผ่าน
น้อยกว่า 8 ตัวอักษร</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>กำลังเชื่อมต่อ...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>การเชื่อมต่อล้มเหลว</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>การเชื่อมต่อนี้ล้มเหลว</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>พื้นที่จัดเก็บไม่เพียงพอ</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>กำลังรับไฟล์</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>รับไฟล์ไม่สำเร็จ</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>ยกเลิกการถ่ายโอนไฟล์แล้ว</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>ข้อผิดพลาด CRC</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>ไม่สามารถบันทึกไฟล์ได้</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>โปรดตรวจสอบเครือข่าย
แล้วลองอีกครั้ง!</translation>
        </message>
    </context>
</TS>
