<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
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
            <translation>뒤로</translation>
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
            <translation>출력</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>제어</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>정보</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>버전 정보를
확인하는 중...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>네트워크 상태가 나쁩니다.
확인 후 다시 시도하세요!</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>다운로드 중...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>업데이트 오류</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>설치 중...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>업데이트 완료, 다시 시작하세요</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>최신 버전입니다.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>새 버전이 있습니다.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>커널 다운로드 중...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>제어 펌웨어 다운로드 중...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>라이브러리 다운로드 중...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>소프트웨어 다운로드 중...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>새 버전이 있습니다.
펌웨어를 업데이트할까요?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <translation>아니요</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>저장 공간이 부족합니다</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>파일 수신 중</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>파일 수신 실패</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>파일 전송이 중단되었습니다</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>CRC 오류</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>파일을 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>네트워크를 확인하고
다시 시도하세요!</translation>
        </message>
    </context>
</TS>
