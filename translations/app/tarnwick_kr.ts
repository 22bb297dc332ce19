<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>드릴</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>단차 드릴</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>엔드밀</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>볼 엔드밀</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>토러스 엔드밀</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>페이스 밀 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>조각 커터</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (유형 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (유형 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (유형 2)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 기준 측정</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 비교 측정</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>초기 측정</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>초기 측정 L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>초기 측정 R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>초기 측정 L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>마모 측정</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>마모 측정 L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>마모 측정 R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>마모 측정 L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>파손 감지</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>파손 감지 L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>파손 감지 L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>단일 점</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2축 코너</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3축 코너</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>내경</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>내경 3 측정점</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>장애물이 있는 내경</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>외경</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>외경 3 측정점</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>내폭 </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>장애물이 있는 내폭</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>외폭</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X축 및 Y축 교정</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z축 교정</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>보호 이동</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>부품 유무 확인</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>교정 값 X축</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>교정 값 Y축</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>편심 X축</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>편심 Y축</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>교정 값 Z축</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>활성 WCS에서 모서리의 X 위치</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>활성 WCS에서 중심점의 X 위치</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>활성 WCS에서 모서리의 Y 위치</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>활성 WCS에서 중심점의 Y 위치</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>활성 WCS에서 모서리의 Z 위치</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>활성 WCS에서 중심점의 Z 위치</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>X에서 전달된 위치 또는 설정값(파라미터 I)과의 편차</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Y에서 전달된 위치 또는 설정값(파라미터 J)과의 편차</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Z에서 전달된 위치 또는 설정값(파라미터 K)과의 편차</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>구멍의 직경</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>축의 직경</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>내폭</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>설정 폭과의 편차</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>설정 직경과의 편차</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>부품 있음</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>부품 없음</translation>
    </message>
</context>
</TS>
