<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>앱 정보</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>빌드: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>개발자 및 연락처:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>일반 정보</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>이 앱은 Vandrel 측정 매크로 및 측정 부품, 그리고 올바르게 설치된 Vandrel 하드웨어 및 소프트웨어 제품과 함께 사용할 때만 작동합니다.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>문의하시려면 연락처 메뉴나 이 &lt;a href=&quot;https://www.example.com&quot;&gt;링크&lt;/a&gt;를 이용해 주십시오.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>호환성</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>이 앱은 밀링 머신용 다음 Vandrel 측정 매크로 패키지와만 호환됩니다: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>회사 정보</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>전화: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>팩스: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>대표 / 대표이사:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>등기 법원</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Beispielstadt 지방법원, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>부가세 번호</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>부가가치세법 제27a조에 따른 부가세 식별 번호: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>카메라를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>카메라를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>제품 정보</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>서비스 요청</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>일반 문의</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>이 앱</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>입력 누락: 목록에서 문의 유형을 선택하십시오</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>입력 누락: 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>입력 누락: 성을 입력하십시오</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>입력 누락: 이메일 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>잘못된 이메일 주소: 올바른 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>메시지를 열 수 있는 메일 프로그램이 없습니다. %1(으)로 보내 주십시오</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>문의</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>문의 유형*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>선택하십시오...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>이름*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>성*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>회사: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>국가: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>도시: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>이메일*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>메시지: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>이 앱을 여는 것과 사용하는 것만으로는 개인 데이터가 수집되지 않습니다.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>4단계</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>5단계</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Vandrel tarnwick 앱은 Vandrel 측정 제품과 매크로의 올바른 사용법을 빠르게 안내하여 여러분을 측정 전문가로 만들어 드립니다.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>이 앱을 사용하는 첫 단계는 매크로를 사용할 컨트롤을 선택하는 것입니다. 설정 메뉴에서 기본 컨트롤을 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>마지막 단계는 각 매크로 파라미터의 값을 입력하고, 마지막으로 매크로 호출문을 컨트롤에 입력하는 것입니다.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>사용 방법</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Raylance 제품</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>두 번째 단계는 측정할 공구를 선택하는 것입니다. 미리 정의된 목록에서 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>세 번째 단계는 수행할 측정의 종류를 선택하는 것입니다: 초기 측정, 마모 측정 또는 파손 감지.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>터치 프로브 제품</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>두 번째 단계는 수행할 작업을 선택하는 것입니다. 측정 작업 목록과 보정 및 보조 기능 목록에서 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>세 번째 단계는 수행할 측정의 종류를 선택하는 것입니다: 공작물 원점 또는 생산 공정 중 측정.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>공구 측정 프로브 제품</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>두 번째 단계는 사용하는 공구 측정 프로브의 종류를 선택하는 것입니다: Ostrel/Ferrin 또는 Halvik/Dunmore 시리즈.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>세 번째 단계는 측정할 공구를 선택하는 것입니다. 미리 정의된 목록에서 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>네 번째 단계는 수행할 측정의 종류를 선택하는 것입니다: 초기 측정, 마모 측정 또는 파손 감지.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>이 앱의 사용법과 Vandrel 제품에 대해 더 궁금한 점이 있으시면 연락처 메뉴를 통해 문의해 주십시오.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>이 앱을 여는 것과 사용하는 것만으로는 개인 데이터가 수집되지 않습니다. Vandrel은 연락처 양식이나 기타 문의 등에서 사용자가 직접 제공한 개인 데이터만 수집합니다. Vandrel은 이 데이터를 문의 처리에 필요한 범위 또는 사용자가 동의한 범위에서만 사용하거나 제공합니다. 요청이 있으면 Vandrel은 사용자에 관해 어떤 개인 데이터를 보관하고 있는지 서면으로 알려 드립니다.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>연락처 양식으로 보내 주신 내용은 입력하신 연락처 정보와 함께 저장됩니다. 문의와 이후의 추가 질문을 처리하기 위해 보관합니다. 이 데이터는 사용자의 동의 없이 제3자에게 제공되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>기계, 시스템 및 부품에 대한 Vandrel의 일반 판매 및 납품 조건은 &lt;a href=&quot;terms&quot;&gt;여기&lt;/a&gt;에서 확인할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. All rights reserved.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>이 앱은 공작 기계에서 Vandrel 측정 제품을 사용하며 이를 빠르고 안전하게 프로그래밍하려는 모든 분을 위한 무료 도구입니다. 입력한 내용으로 선택한 컨트롤의 구문에 맞게 Vandrel 측정 사이클의 NC 호출을 작성합니다. 앱이나 측정 사이클을 설치하고 사용하는 사람은 여기에 명시된 보증 및 책임의 배제에 동의하는 것입니다.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>이 앱의 데이터와 텍스트는 세심한 주의를 기울여 작성되었습니다. 그럼에도 Vandrel은 그 최신성, 정확성 또는 완전성에 대해 책임지지 않으며, 잘못되거나 불완전한 정보로 인한 손해에 대해서도 책임지지 않습니다. Vandrel은 제품 개선을 위해 언제든지 제품을 변경할 권리를 보유합니다. 앱의 새 버전은 기기의 앱 스토어를 통해 제공됩니다. 개선 제안은 언제든지 환영합니다.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>앱을 처음 사용하기 전에 사용자는 매크로 소프트웨어와 모든 파라미터가 기계에 올바르게 설정되어 있는지 확인해야 하며, 기계가 요구하는 곳에서는 측정 사이클이나 그 파라미터를 조정해야 합니다. 잘못되었거나 누락되었거나 덮어쓴 파라미터는 기계를 예측할 수 없게 동작시켜 기계, 공구, 공작물 또는 측정 제품을 손상시킬 수 있습니다.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>앱에 입력하는 모든 값과 컨트롤로 전송하는 모든 호출에 대한 책임은 전적으로 사용자에게 있습니다. Vandrel은 프로그래밍 오류, 잘못 입력되거나 전송된 호출, 부적절한 공구 또는 기계 설정, 앱이나 측정 사이클의 오용으로 인한 기계 손상에 대해 책임지지 않습니다.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>이 앱의 내용은 법으로 보호됩니다. 법이 허용하는 범위를 넘어 복제, 변경 또는 전달하려면 Vandrel의 사전 서면 동의가 필요합니다. Vandrel의 지적 재산은 특허법, 상표법, 저작권법 등 여러 법률로 보호됩니다. 내용의 일부는 제3자에게 속할 수 있으며, 그 경우 해당 제3자의 권리를 따릅니다.</translation>
    </message>
</context>
</TS>
