<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Machine Type :</source>
            <translation>Modèle :</translation>
        </message>
        <message>
            <source>Software Version :</source>
            <translation>Version logicielle :</translation>
        </message>
        <message>
            <source>IP-address :</source>
            <translation>Adresse IP :</translation>
        </message>
        <message>
            <source>WiFi MAC:</source>
            <translation>MAC Wi-Fi :</translation>
        </message>
        <message>
            <source>Usage counter :</source>
            <translation>Utilisation :</translation>
        </message>
        <message>
            <source>Memory Remaining:</source>
            <translation>Mémoire libre :</translation>
        </message>
        <message>
            <source>Serial No :</source>
            <translation>N° de série :</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Site web :</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>E-mail :</translation>
        </message>
        <message>
            <source> hours</source>
            <translation>heures</translation>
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
            <translation>Pas de réseau</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Veuillez insérer une clé USB !</translation>
        </message>
        <message>
            <source>export...</source>
            <translation>Exportation...</translation>
        </message>
        <message>
            <source>export success</source>
            <translation>Export réussi</translation>
        </message>
        <message>
            <source>export failed</source>
            <translation>Échec de l'export</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>Clé USB</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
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
            <translation>Copie du fichier</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>Patientez...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Veuillez réessayer</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Vérification du fichier...</translation>
        </message>
        <message>
            <source>Copying...</source>
            <translation>Copie en cours...</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espace de stockage insuffisant</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Veuillez insérer une clé USB !</translation>
        </message>
        <message>
            <source>Copy completed</source>
            <translation>Copie terminée</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>Restant</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>Format de fichier erroné</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>Échec de la mise à zéro.
Vérifiez les fins de course.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>Échec du chauffage.
Vérifiez les éléments chauffants.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>Échec de l'impression.
Vérifiez le fichier
et l'imprimante.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>Aucun filament détecté.
Chargez du filament
avant de reprendre.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>Impression anormale.
Vérifiez l'extrudeur.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>Plus de filament.
Chargez-en pour
poursuivre l'impression.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>Mise en pause...
patientez...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>Préparation de la reprise...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>Annuler l'impression</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>Voulez-vous
 annuler l'impression ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>Annulation en cours...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>Impression terminée</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>Impression terminée !</translation>
        </message>
    </context>
    <context>
        <name>ChangFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Chauffe...</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>pause print...</source>
            <translation>Mise en pause...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Déchargement du filament
environ 1 minute...</translation>
        </message>
        <message>
            <source>Prepare load</source>
            <translation>Insérez le nouveau filament</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Préchauffage terminé.
Début du chargement...</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press back when new color appears</source>
            <translation>Chargement, environ 1-2 minutes
Appuyez sur Retour quand la couleur apparaît</translation>
        </message>
        <message>
            <source>heating...</source>
            <translation>Chauffe...</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Unload</source>
            <translation>Décharger</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Charger</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Déplacer</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Préchauffer</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
    </context>
    <context>
        <name>ExtruderCalibration</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Préréglage, veuillez patienter...</translation>
        </message>
        <message>
            <source>Moving to Point %1.please wait...</source>
            <translation>Déplacement vers le point %1, patientez...</translation>
        </message>
        <message>
            <source>Completed!</source>
            <translation>Terminé !</translation>
        </message>
    </context>
    <context>
        <name>FactorySetting</name>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source> Factory Setting</source>
            <translation>Paramètres d'usine</translation>
        </message>
        <message>
            <source>Delete all data 
 in internal memory.</source>
            <translation>Supprime toutes les données
de la mémoire interne.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Restored to factory setting</source>
            <translation>Paramètres d'usine restaurés</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>Not every setting could be
restored. Please try again.</source>
            <translation>Certains réglages n'ont pas
pu être restaurés. Réessayez.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>Restore to factory setting?</source>
            <translation>Rétablir les paramètres d’usine ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <source>Homing, please wait...</source>
            <translation>Retour à 0 en cours，
veuillez patienter…</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Homing completed</source>
            <translation>Terminé</translation>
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
            <translation>Retour</translation>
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
            <translation>Retour</translation>
        </message>
        <message>
            <source>This language cannot be loaded.</source>
            <translation>Impossible de charger cette langue.</translation>
        </message>
    </context>
    <context>
        <name>LoadFilament</name>
        <message>
            <source>Heating...</source>
            <translation>Chauffe...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Charger</translation>
        </message>
        <message>
            <source>Extruder heating...</source>
            <translation>Chauffe de la buse...</translation>
        </message>
        <message>
            <source>Preheat completed.
 Begin loading...</source>
            <translation>Préchauffage terminé.
Début du chargement...</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Loading,about 1-2 minute
Press ok when new color appears</source>
            <translation>Chargement, environ 1-2 minutes
Appuyez sur OK quand la couleur apparaît</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Température anormale,
veuillez vérifier la buse.</translation>
        </message>
        <message>
            <source>Cancel load</source>
            <translation>Annuler le chargement</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel load?</source>
            <translation>Voulez-vous vraiment
annuler le chargement ?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Contrôle</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infos</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch détecté. Calibrez
depuis la page Réglages.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>Reprendre l'impression
interrompue ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>Erreur de montage USB !
Veuillez réessayer.</translation>
        </message>
    </context>
    <context>
        <name>Maintenance</name>
        <message>
            <source>Homing failed.
Please check the printer.</source>
            <translation>Échec du retour à 0.
Veuillez vérifier l'imprimante.</translation>
        </message>
        <message>
            <source>The move did not end.
Please check the printer.</source>
            <translation>Le déplacement n'a pas abouti.
Veuillez vérifier l'imprimante.</translation>
        </message>
    </context>
    <context>
        <name>Manual</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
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
            <translation>Décalage Z :</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Pre-adjusting, please wait...</source>
            <translation>Préréglage, veuillez patienter...</translation>
        </message>
        <message>
            <source>Click the arrow to adjust the platform
so that it just touches the nozzle</source>
            <translation>Réglez le plateau avec les flèches
pour qu'il touche juste la buse</translation>
        </message>
        <message>
            <source>Calibration is stored. Extruder is homing...</source>
            <translation>Calibrage enregistré. Retour à 0 en cours...</translation>
        </message>
        <message>
            <source>Calibration completed</source>
            <translation>Calibrage terminé</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>Moving to Point 2.
please wait...</source>
            <translation>Déplacement vers le point 2,
veuillez patienter...</translation>
        </message>
        <message>
            <source>Unscrew corresponding nut under platform
until touching the nozzle.</source>
            <translation>Desserrez l'écrou sous le plateau
jusqu'à toucher la buse.</translation>
        </message>
        <message>
            <source>Moving to Point 3.
please wait...</source>
            <translation>Déplacement vers le point 3,
veuillez patienter...</translation>
        </message>
    </context>
    <context>
        <name>Preheat</name>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Preheat</source>
            <translation>Chauffer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Arrêter</translation>
        </message>
    </context>
    <context>
        <name>PrintCtl</name>
        <message>
            <source>Cancel print job</source>
            <translation>Annuler l'impression</translation>
        </message>
        <message>
            <source>Are you sure to
 pause print job?</source>
            <translation>Mettre l'impression
 en pause ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
    </context>
    <context>
        <name>PrintDetail</name>
        <message>
            <source>Print Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Extruder temperature</source>
            <translation>Temp. buse</translation>
        </message>
        <message>
            <source>Platform temperature</source>
            <translation>Temp. plateau</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Z -Offset</source>
            <translation>Décalage Z</translation>
        </message>
        <message>
            <source>Filament</source>
            <translation>Filament</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Parameter set successfully.</source>
            <translation>Paramètres enregistrés.</translation>
        </message>
        <message>
            <source>Parameter set successfully</source>
            <translation>Paramètres enregistrés</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Scanner</name>
        <message>
            <source>Serial No</source>
            <translation>N° de série</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Passer</translation>
        </message>
        <message>
            <source>No ethernet mac found</source>
            <translation>Aucune MAC Ethernet</translation>
        </message>
        <message>
            <source>The barcode scanner cannot be read.
Tap Skip to go on.</source>
            <translation>Le lecteur est illisible.
Touchez Passer pour continuer.</translation>
        </message>
        <message>
            <source>Serial number is empty!</source>
            <translation>Le numéro de série est vide !</translation>
        </message>
        <message>
            <source>Failed to save serial number!</source>
            <translation>Échec de l'enregistrement !</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Éclairage</translation>
        </message>
        <message>
            <source>WIFI</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>FilamentDetect</source>
            <translation>Capteur fil</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Bip sonore</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Mise à jour</translation>
        </message>
        <message>
            <source>FactoryReset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Calibrage</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>Supprimer ?</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>Voulez-vous
 supprimer le fichier ?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Verifying file...</source>
            <translation>Vérification du fichier...</translation>
        </message>
        <message>
            <source>Copy File...</source>
            <translation>Copie du fichier...</translation>
        </message>
        <message>
            <source>Please insert USB Disk !</source>
            <translation>Veuillez insérer une clé USB !</translation>
        </message>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espace de stockage insuffisant</translation>
        </message>
        <message>
            <source>Copy Complete</source>
            <translation>Copie terminée</translation>
        </message>
        <message>
            <source>Copy Failed</source>
            <translation>Échec de la copie</translation>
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
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>UnloadFilament</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>unLoad</source>
            <translation>Décharger</translation>
        </message>
        <message>
            <source>Heating...</source>
            <translation>Chauffe...</translation>
        </message>
        <message>
            <source>Heating extruder...</source>
            <translation>Chauffe de la buse...</translation>
        </message>
        <message>
            <source>Unloading the filament
 about 1 minute...</source>
            <translation>Déchargement du filament
environ 1 minute...</translation>
        </message>
        <message>
            <source>Unloading completed</source>
            <translation>Déchargement terminé</translation>
        </message>
        <message>
            <source>Abnormal temperature,
Please check the extruder.</source>
            <translation>Température anormale,
veuillez vérifier la buse.</translation>
        </message>
        <message>
            <source>Cancel unload</source>
            <translation>Annuler le déchargement</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel unload?</source>
            <translation>Voulez-vous vraiment
annuler le déchargement ?</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Vérification des
informations de version...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Réseau faible, vérifiez
le réseau et réessayez !</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Téléchargement...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Erreur de mise à jour</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Installation...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Mise à jour terminée, redémarrez</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>C'est la dernière version.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Une nouvelle version est disponible.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Téléchargement du noyau...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Téléchargement du contrôle...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Téléchargement des bibliothèques...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Téléchargement du logiciel...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Nouvelle version trouvée.
Mettre à jour ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
    <context>
        <name>WIFIPage</name>
        <message>
            <source>No connect</source>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Recherche…</translation>
        </message>
        <message>
            <source>Forget SSID</source>
            <translation>Oublier le réseau</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Veuillez réessayer</translation>
        </message>
        <message>
            <source>SSID has been connected</source>
            <translation>Réseau connecté</translation>
        </message>
        <message>
            <source>Password is too short</source>
            <translation>Mot de passe trop court</translation>
        </message>
        <message>
            <source>Password is
 less than 8 characters</source>
            <translation>Le mot de passe a
moins de 8 caractères</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Connexion...</translation>
        </message>
        <message>
            <source>Connection failed</source>
            <translation>Échec de la connexion</translation>
        </message>
        <message>
            <source>This connection failed</source>
            <translation>La connexion a échoué</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espace de stockage insuffisant</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>Réception du fichier</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>Échec de la réception</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>Transfert de fichier annulé</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>ERREUR CRC</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>Le fichier n'a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>Vérifiez le réseau,
puis réessayez !</translation>
        </message>
    </context>
</TS>
