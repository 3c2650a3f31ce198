<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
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
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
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
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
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
