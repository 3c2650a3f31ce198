<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>طراز الجهاز:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>إصدار البرنامج:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>عنوان IP:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>MAC الواي فاي:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>مدة الاستخدام:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>المساحة المتبقية:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>الرقم التسلسلي:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>الموقع:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>البريد:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>ساعة</translation>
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
            <translation>لا توجد شبكة</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>يرجى إدخال قرص USB!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>جارٍ التصدير...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>تم التصدير بنجاح</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>فشل التصدير</translation>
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
            <translation>الذاكرة</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>h</source>
            <translation>س</translation>
        </message>
        <message>
            <source>min</source>
            <translation>د</translation>
        </message>
        <message>
            <source>M</source>
            <translation>م</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>مم</translation>
        </message>
        <message>
            <source>mm/s</source>
            <translation>مم/ث</translation>
        </message>
        <message>
            <source>Copy File</source>
            <translation>نسخ الملف</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>يرجى إعادة المحاولة</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>جارٍ التحقق من الملف...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>جارٍ النسخ...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>مساحة التخزين غير كافية</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>يرجى إدخال قرص USB!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>اكتمل النسخ</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>مدة الطباعة</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>الوقت المتبقي</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>خطأ في تنسيق الملف</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>فشلت العودة للأصل.
يرجى فحص مفاتيح النهاية.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>فشل التسخين.
يرجى فحص السخانات.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>فشلت الطباعة.
يرجى فحص الملف
والطابعة.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>لم يتم اكتشاف خيوط.
يرجى تحميل الخيوط
قبل الاستئناف.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>طباعة غير طبيعية.
يرجى فحص الطارد.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>نفدت الخيوط.
حمّل المزيد
لمتابعة الطباعة.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>جارٍ الإيقاف المؤقت...
يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>جارٍ التحضير للاستئناف...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>إلغاء الطباعة</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>هل تريد
 إلغاء الطباعة؟</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>جارٍ إلغاء الطباعة...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>اكتملت الطباعة</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>اكتملت الطباعة!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>جارٍ التسخين...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>جارٍ إيقاف الطباعة مؤقتًا...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>جارٍ تفريغ الخيط
حوالي دقيقة واحدة...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>أدخل الخيط الجديد</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>اكتمل التسخين المسبق.
بدء التحميل...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>جارٍ التحميل، حوالي 1-2 دقيقة
اضغط رجوع عند ظهور اللون الجديد</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>جارٍ التسخين...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>تفريغ</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>تحميل</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>تحريك</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>العودة للصفر</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>تسخين مسبق</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>تسوية</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>جارٍ الضبط المسبق، يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>جارٍ الانتقال إلى النقطة %1، يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>اكتمل!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>إعدادات المصنع</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>حذف جميع البيانات
في الذاكرة الداخلية.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>اكتمل</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>تمت استعادة إعدادات المصنع</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>تعذرت استعادة بعض الإعدادات.
يرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>استعادة إعدادات المصنع؟</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>جارٍ العودة للصفر، يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>اكتملت العودة للصفر</translation>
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
            <translation>رجوع</translation>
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
            <translation>رجوع</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>تعذر تحميل هذه اللغة.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>جارٍ التسخين...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>تحميل</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>جارٍ تسخين الفوهة...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>اكتمل التسخين المسبق.
بدء التحميل...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>جارٍ التحميل، حوالي 1-2 دقيقة
اضغط موافق عند ظهور اللون الجديد</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>درجة حرارة غير طبيعية،
يرجى فحص الفوهة.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>إلغاء التحميل</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>هل أنت متأكد من
إلغاء التحميل؟</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>التحكم</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>معلومات</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>تم اكتشاف BL-Touch،
يرجى المعايرة من الإعدادات.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>استئناف الطباعة
غير المكتملة؟</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>خطأ في تركيب USB!
يرجى المحاولة مجددًا.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>فشلت العودة للصفر.
يرجى فحص الطابعة.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>لم تنتهِ الحركة.
يرجى فحص الطابعة.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>إزاحة Z:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>جارٍ الضبط المسبق، يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>اضغط السهم لضبط المنصة
حتى تلامس الفوهة بالكاد</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>تم حفظ المعايرة. جارٍ العودة للصفر...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>اكتملت المعايرة</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>إنهاء</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>جارٍ الانتقال إلى النقطة 2،
يرجى الانتظار...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>فك الصامولة المقابلة أسفل المنصة
حتى تلامس الفوهة.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>جارٍ الانتقال إلى النقطة 3،
يرجى الانتظار...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>تسخين</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إيقاف</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>إلغاء الطباعة</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>هل تريد
 إيقاف الطباعة مؤقتًا؟</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>سرعة الطباعة</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>حرارة الفوهة</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>حرارة المنصة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>إزاحة Z</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>الخيط</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>تم ضبط المعلمات بنجاح.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>تم ضبط المعلمات بنجاح</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>الرقم التسلسلي</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>تخطي</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>لا يوجد MAC للإيثرنت</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>تعذرت قراءة الماسح.
اضغط تخطي للمتابعة.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>الرقم التسلسلي فارغ!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>فشل حفظ الرقم التسلسلي!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>الإضاءة</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>واي فاي</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>كشف الخيط</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>الجرس</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>ضبط المصنع</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>المعايرة</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>تأكيد الحذف</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>هل تريد
 حذف الملف؟</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>جارٍ التحقق من الملف...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>جارٍ نسخ الملف...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>يرجى إدخال قرص USB!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>مساحة التخزين غير كافية</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>اكتمل النسخ</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>فشل النسخ</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>تفريغ</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>جارٍ التسخين...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>جارٍ تسخين الفوهة...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>جارٍ تفريغ الخيط
حوالي دقيقة واحدة...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>اكتمل التفريغ</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>درجة حرارة غير طبيعية،
يرجى فحص الفوهة.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>إلغاء التفريغ</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>هل أنت متأكد من
إلغاء التفريغ؟</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>جارٍ التحقق من
معلومات الإصدار...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>الشبكة ضعيفة، يرجى التحقق
من الشبكة والمحاولة مجددًا!</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>جارٍ التنزيل...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>خطأ في التحديث</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>جارٍ التثبيت...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>اكتمل التحديث، يرجى إعادة التشغيل</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>هذا أحدث إصدار.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>يوجد إصدار جديد.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>جارٍ تنزيل النواة...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>جارٍ تنزيل برنامج التحكم...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>جارٍ تنزيل المكتبة...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>جارٍ تنزيل البرنامج...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>يوجد إصدار جديد.
تحديث البرنامج الثابت؟</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>غير متصل</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>واي فاي</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>جارٍ البحث…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>نسيان الشبكة</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>يرجى إعادة المحاولة</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>تم الاتصال بالشبكة</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>كلمة المرور قصيرة جدًا</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>كلمة المرور
أقل من 8 أحرف</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>جارٍ الاتصال...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>فشل الاتصال</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>فشل هذا الاتصال</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>مساحة التخزين غير كافية</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>جارٍ استلام الملف</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>فشل استلام الملف</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>تم إلغاء نقل الملف</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>خطأ CRC</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>تعذّر حفظ الملف.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>يرجى التحقق من الشبكة
والمحاولة مرة أخرى!</translation>
        </message>
    </context>
</TS>
