<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>기종:</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>소프트웨어 버전:</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>IP 주소:</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>Wi-Fi MAC:</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>사용 시간:</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>남은 용량:</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>일련번호:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>웹사이트:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>이메일:</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>시간</translation>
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
            <translation>네트워크 없음</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USB 디스크를 넣어 주세요!</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>내보내는 중...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>내보내기 완료</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>내보내기 실패</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>USB 장치</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>내부 저장</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>h</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>min</source>
            <translation>분</translation>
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
            <translation>파일 복사</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>기다려 주세요...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>다시 시도하세요</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>파일 확인 중...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>복사 중...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>저장 공간이 부족합니다</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USB 디스크를 넣어 주세요!</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>복사 완료</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>출력 시간</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>남은 시간</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>파일 형식 오류</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>원점 복귀 실패.
엔드스톱을 확인하세요.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>가열 실패.
히터를 확인하세요.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>출력 실패.
파일과 프린터를
확인하세요.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>필라멘트가 없습니다.
재개하기 전에
필라멘트를 넣으세요.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>비정상 출력.
압출기를 확인하세요.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>필라멘트 소진.
필라멘트를 넣으면
출력을 계속합니다.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>일시 정지 중...
기다려 주세요...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>재개 준비 중...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>출력 취소</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>출력을
 취소하시겠습니까?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>예</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>출력 취소 중...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>출력 완료</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>출력이 완료되었습니다!</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>가열 중...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>출력 일시 정지 중...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>필라멘트 언로드 중
약 1분...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>새 필라멘트를 넣으세요</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>예열 완료.
로드를 시작합니다...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>로드 중, 약 1-2분
새 색상이 나오면 뒤로를 누르세요</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>가열 중...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>언로드</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>로드</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>이동</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>원점 복귀</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>예열</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>레벨링</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>사전 조정 중입니다. 잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>%1번 지점으로 이동 중, 잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>완료!</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>공장 초기화</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>내부 메모리의
모든 데이터를 삭제합니다.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>공장 설정으로 복원됨</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>실패</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>일부 설정을 복원하지 못했습니다.
다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>공장 설정으로 복원할까요?</translation>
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
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>원점 복귀 중, 잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>원점 복귀 완료</translation>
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
        <name>Language</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>이 언어를 불러올 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>가열 중...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>로드</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>노즐 가열 중...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>예열 완료.
로드를 시작합니다...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>로드 중, 약 1-2분
새 색상이 나오면 확인을 누르세요</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>온도 이상,
노즐을 확인하세요.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>로드 취소</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>로드를
취소하시겠습니까?</translation>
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
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch가 감지되었습니다.
설정에서 보정하세요.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>중단된 출력을
재개하시겠습니까?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>예</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>아니요</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>USB 연결 오류!
다시 시도하세요.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>원점 복귀 실패.
프린터를 확인하세요.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>이동이 끝나지 않았습니다.
프린터를 확인하세요.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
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
        <name>PlatformLevel</name>
        <message>
            <source>Z axis offset:</source>
            <translation>Z축 오프셋:</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>사전 조정 중입니다. 잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>화살표로 플랫폼을 조정하여
노즐에 살짝 닿게 하세요</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>보정이 저장되었습니다. 원점 복귀 중...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>보정 완료</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>2번 지점으로 이동 중,
잠시 기다려 주세요...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>플랫폼 아래 해당 너트를 풀어
노즐에 닿게 하세요.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>3번 지점으로 이동 중,
잠시 기다려 주세요...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>예열</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>출력 취소</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>출력을
 일시 정지하시겠습니까?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>예</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>아니요</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>출력 속도</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>노즐 온도</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>플랫폼 온도</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Z 오프셋</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>필라멘트</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>매개변수가 설정되었습니다.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>매개변수가 설정되었습니다</translation>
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
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>일련번호</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>건너뛰기</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>이더넷 MAC 없음</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>스캐너를 읽을 수 없습니다.
건너뛰기를 눌러 계속하세요.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>일련번호가 비어 있습니다!</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>일련번호를 저장하지 못했습니다!</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>조명</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>필라멘트 감지</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>부저</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>초기화</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>보정</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>삭제 확인</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>이 파일을
 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>파일 확인 중...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>파일 복사 중...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>USB 디스크를 넣어 주세요!</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>저장 공간이 부족합니다</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>복사 완료</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>복사 실패</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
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
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>언로드</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>가열 중...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>노즐 가열 중...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>필라멘트 언로드 중
약 1분...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>언로드 완료</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>온도 이상,
노즐을 확인하세요.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>언로드 취소</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>언로드를
취소하시겠습니까?</translation>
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
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>연결 안 됨</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>검색 중…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>네트워크 삭제</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>다시 시도하십시오</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>네트워크에 연결됨</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>비밀번호가 너무 짧습니다</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>비밀번호가
8자 미만입니다</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>연결 중...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>연결 실패</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>연결하지 못했습니다</translation>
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
